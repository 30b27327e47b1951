#include "engine/core/ImageFile.h"

#include <stb/stb_image.h>

#include <climits>

#include "engine/core/ContentText.h"

namespace engine {
namespace {

std::unique_ptr<Texture2D> FromPixels(stbi_uc* data, int w, int h) {
  auto texture = std::make_unique<Texture2D>(w, h);
  // Image rows run top-down; textures keep row 0 at the bottom.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const stbi_uc* p = data + 4 * (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + x);
      texture->pixels()[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x] = Color32{p[0], p[1], p[2], p[3]};
    }
  stbi_image_free(data);
  return texture;
}

}  // namespace

std::unique_ptr<Texture2D> ReadImageMemory(const unsigned char* data, std::size_t size, const std::string& what,
                                           std::string& error) {
  if (!data || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
    error = what + ": not a readable image: empty";
    return nullptr;
  }
  int w = 0, h = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
  if (!pixels) {
    error = what + ": not a readable image: " + stbi_failure_reason();
    return nullptr;
  }
  return FromPixels(pixels, w, h);
}

std::unique_ptr<Texture2D> ReadImageFile(const std::filesystem::path& file, std::string& error) {
  std::string bytes;
  if (!ReadTextFile(file, bytes)) {
    error = file.string() + ": not a readable image: no such file";
    return nullptr;
  }
  return ReadImageMemory(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), file.string(), error);
}

}  // namespace engine
