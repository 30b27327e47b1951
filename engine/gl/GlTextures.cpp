#include "engine/gl/GlTextures.h"

#include <vector>

#include "engine/core/Assets.h"
#include "engine/gl/Fonts.h"

namespace engine {
namespace {

GLuint MakeTexture(GLint format, int w, int h, GLenum pixelFormat, const void* pixels) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Size and up to 1024 evenly spread pixels: cheap enough for every frame, and any real repaint
// (a new picture, a recolour) shows in it.
std::uint64_t Signature(const Texture2D& t) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(static_cast<std::uint64_t>(t.width()));
  mix(static_cast<std::uint64_t>(t.height()));
  const auto& px = t.pixels();
  const std::size_t step = px.size() / 1024 + 1;
  for (std::size_t i = 0; i < px.size(); i += step)
    mix(static_cast<std::uint64_t>(px[i].r) | px[i].g << 8 | px[i].b << 16 | static_cast<std::uint64_t>(px[i].a) << 24);
  return h;
}

}  // namespace

GlTextures::GlTextures() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(GL_RGBA8, 1, 1, GL_RGBA, white);
  // Magenta and black squares: the usual sign of a picture that is missing.
  std::vector<std::uint8_t> check(8 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool on = ((x / 4) + (y / 4)) % 2 == 0;
      std::uint8_t* p = &check[static_cast<std::size_t>(y * 8 + x) * 4];
      p[0] = on ? 255 : 0, p[1] = 0, p[2] = on ? 255 : 0, p[3] = 255;
    }
  placeholder_ = MakeTexture(GL_RGBA8, 8, 8, GL_RGBA, check.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlTextures::~GlTextures() {
  for (auto& [key, e] : entries_) glDeleteTextures(1, &e.id);
  glDeleteTextures(1, &white_);
  glDeleteTextures(1, &placeholder_);
  if (atlas_) glDeleteTextures(1, &atlas_);
}

GLuint GlTextures::Get(const Texture2D* texture, int frame) {
  if (!texture) return white_;
  if (texture->width() <= 0 || texture->height() <= 0 ||
      texture->pixels().size() != static_cast<std::size_t>(texture->width()) * texture->height())
    return placeholder_;
  Entry& e = entries_[texture->GetInstanceID()];
  if (e.lastUsed != frame || e.id == 0) {
    const std::uint64_t signature = Signature(*texture);
    if (e.id == 0 || signature != e.signature) {
      if (e.id) glDeleteTextures(1, &e.id);
      e.id = MakeTexture(GL_RGBA8, texture->width(), texture->height(), GL_RGBA, texture->pixels().data());
      e.signature = signature;
      e.handle = texture->handle();
    }
  }
  e.lastUsed = frame;
  return e.id;
}

GLuint GlTextures::Atlas(Fonts& fonts) {
  if (!atlas_) {
    atlas_ = MakeTexture(GL_R8, Fonts::kAtlasSize, Fonts::kAtlasSize, GL_RED, fonts.atlas().data());
    fonts.TakeDirty();
  } else if (fonts.TakeDirty()) {
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Fonts::kAtlasSize, Fonts::kAtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                    fonts.atlas().data());
  }
  return atlas_;
}

void GlTextures::Collect(int frame, int maxAge) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (frame - it->second.lastUsed > maxAge || !ObjectTable::Resolve(it->second.handle)) {
      glDeleteTextures(1, &it->second.id);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
