/*
 * Turns encoded image bytes, from a file or from memory, into a texture in two stages. FromEncoded
 * reads the header at once to learn the size or refuse the data, and hands the texture a callback
 * that decodes the pixels later. Header faults come back through `error`, decoding faults go to
 * the log.
 */
#include "engine/core/ImageFile.h"

#include <stb/stb_image.h>

#include <climits>

#include "engine/core/ContentText.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// The size from the image's header now; the pixels when they are first used.
std::unique_ptr<Texture2D> FromEncoded(std::shared_ptr<const std::string> bytes, const std::string& what,
                                       std::string& error) {
  if (bytes->empty() || bytes->size() > static_cast<std::size_t>(INT_MAX)) {
    error = what + ": not a readable image: empty";
    return nullptr;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes->data());
  // The check above keeps this conversion in range; the decoder takes its length as an int.
  const int size = static_cast<int>(bytes->size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
    error = what + ": not a readable image: " + stbi_failure_reason();
    return nullptr;
  }
  // The decoder refuses what does not fit its int sizes; so does the header here.
  if (static_cast<long long>(w) * h * 4 > INT_MAX) {
    // A 30000 x 20000 image needs 2,400,000,000 bytes at four per pixel, above INT_MAX
    // (2,147,483,647). The product is widened first so that it is not computed in int.
    error = what + ": not a readable image: too large";
    return nullptr;
  }
  // The callback holds a share of the encoded bytes, so they outlive the caller and stay for as
  // long as the callback does.
  auto decode = [bytes, what, w, h](std::vector<Color32>& pixels) {
    int dw = 0, dh = 0, dc = 0;
    // The final 4 asks for RGBA whatever the file stores, which the four-byte steps below depend
    // on.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                             static_cast<int>(bytes->size()), &dw, &dh, &dc, 4);
    // The texture already has the header's size, so pixels of another size cannot be used.
    if (!decoded || dw != w || dh != h) {
      Log::Error(what +
                 ": not a readable image: " + (decoded ? "its size differs from its header" : stbi_failure_reason()));
      stbi_image_free(decoded);
      return false;
    }
    pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Image rows run top-down; textures keep row 0 at the bottom.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The row is mirrored: with h = 3, y = 0 reads image row 2 and y = 2 reads row 0.
        const stbi_uc* p = decoded + 4 * (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + x);
        pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x] = Color32{p[0], p[1], p[2], p[3]};
      }
    stbi_image_free(decoded);
    return true;
  };
  return std::make_unique<Texture2D>(w, h, std::move(decode));
}

}  // namespace

std::unique_ptr<Texture2D> ReadImageMemory(const unsigned char* data, std::size_t size, const std::string& what,
                                           std::string& error) {
  auto bytes = std::make_shared<std::string>();
  // Null data leaves the buffer empty, which FromEncoded refuses with an error.
  if (data) bytes->assign(reinterpret_cast<const char*>(data), size);
  return FromEncoded(std::move(bytes), what, error);
}

std::unique_ptr<Texture2D> ReadImageFile(const std::filesystem::path& file, std::string& error) {
  auto bytes = std::make_shared<std::string>();
  if (!ReadTextFile(file, *bytes)) {
    error = file.string() + ": not a readable image: no such file";
    return nullptr;
  }
  return FromEncoded(std::move(bytes), file.string(), error);
}

}  // namespace engine
