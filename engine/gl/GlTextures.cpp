/*
 * Turns textures held in memory into GL textures and hands out their ids, uploading again when a
 * hash of size, wrap mode and sampled pixels no longer matches. Callers pass the frame number, so
 * a texture is hashed once per frame and keeps its id within it. The UI path goes through the same
 * lookup first and reuses its hash to tell whether the atlas copy is out of date. The GL context
 * must be current throughout, destruction included.
 */
#include "engine/gl/GlTextures.h"

#include <algorithm>
#include <vector>

#include "engine/core/Assets.h"

namespace engine {
namespace {

// Leaves the new texture bound, which the constructor relies on to change the placeholder's
// filter. The minifying filter is set because GL's default one expects mipmaps, and a texture with
// level 0 alone would be incomplete.
GLuint MakeTexture(GLint format, int w, int h, GLenum pixelFormat, const void* pixels, GLint wrap = GL_CLAMP_TO_EDGE) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, format, w, h, 0, pixelFormat, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return id;
}

// Size and up to 1024 evenly spread pixels: cheap enough for every frame, and any real repaint
// (a new picture, a recolour) shows in it.
std::uint64_t Signature(const Texture2D& t) {
  std::uint64_t h = 1469598103934665603ull;
  auto mix = [&](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
  mix(static_cast<std::uint64_t>(t.width()));
  mix(static_cast<std::uint64_t>(t.height()));
  mix(static_cast<std::uint64_t>(t.wrapMode));
  const auto& px = t.pixels();
  // The + 1 keeps the step above zero and the samples within 1024: 100 x 100 pixels give a step of
  // 10 and 1000 samples, 16 x 16 a step of 1 and all 256.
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
  if (uiAtlas_) glDeleteTextures(1, &uiAtlas_);
}

GLuint GlTextures::Get(const Texture2D* texture, int frame) {
  if (!texture) return white_;
  if (texture->width() <= 0 || texture->height() <= 0 ||
      texture->pixels().size() != static_cast<std::size_t>(texture->width()) * texture->height())
    return placeholder_;
  Entry& e = entries_[texture->GetInstanceID()];
  // Entries start with lastUsed 0, so the id is tested too; otherwise a first use in frame 0 would
  // return no texture.
  if (e.lastUsed != frame || e.id == 0) {
    const std::uint64_t signature = Signature(*texture);
    if (e.id == 0 || signature != e.signature) {
      if (e.id) glDeleteTextures(1, &e.id);
      e.id = MakeTexture(GL_RGBA8, texture->width(), texture->height(), GL_RGBA, texture->pixels().data(),
                         texture->wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
      e.signature = signature;
      e.handle = texture->handle();
    }
  }
  e.lastUsed = frame;
  return e.id;
}

void GlTextures::MakeUiAtlas() {
  std::vector<std::uint8_t> clear(static_cast<std::size_t>(kAtlasSize) * kAtlasSize * 4, 0);
  uiAtlas_ = MakeTexture(GL_RGBA8, kAtlasSize, kAtlasSize, GL_RGBA, clear.data());
}

GLuint GlTextures::UiAtlas(Fonts& fonts) {
  if (!uiAtlas_) MakeUiAtlas();
  int begin = 0, end = 0;
  if (fonts.TakeDirtyRows(begin, end)) {
    const std::size_t width = Fonts::kAtlasWidth;
    glyphRows_.resize(width * static_cast<std::size_t>(end - begin) * 4);
    const std::uint8_t* coverage = &fonts.atlas()[static_cast<std::size_t>(begin) * width];
    for (std::size_t i = 0; i < width * static_cast<std::size_t>(end - begin); ++i) {
      std::uint8_t* p = &glyphRows_[i * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = coverage[i];
    }
    glBindTexture(GL_TEXTURE_2D, uiAtlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, Fonts::kAtlasWidth, end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                    glyphRows_.data());
  }
  return uiAtlas_;
}

GlTextures::Slot GlTextures::UiPicture(const Texture2D* texture, int frame) {
  // Get refreshes the entry, so the signature read from it below is current. Null and unshowable
  // textures get no entry and leave at the next test.
  const GLuint own = Get(texture, frame);
  if (!texture || own == placeholder_ || texture->width() > kMaxPacked || texture->height() > kMaxPacked)
    return Slot{own};
  if (!uiAtlas_) MakeUiAtlas();
  Packed& p = packed_[texture->GetInstanceID()];
  const std::uint64_t signature = entries_[texture->GetInstanceID()].signature;
  // A new size needs a new place. Clearing the signature makes the copy below run, and a failed
  // Reserve is remembered in inAtlas, so it is not tried again until the size changes.
  if (p.w != texture->width() || p.h != texture->height()) {
    p.w = texture->width();
    p.h = texture->height();
    p.signature = 0;
    p.inAtlas = pictures_.Reserve(p.w, p.h, p.x, p.y);
    // The packer counts from the start of its own half; the glyph rows lie before it.
    p.y += Fonts::kAtlasHeight;
  }
  if (!p.inAtlas) return Slot{own};
  if (p.signature != signature) {
    // With a ring of its own edge texels around it, so filtering at the picture's border reads the
    // picture and not the atlas's gap (the packer leaves two texels between pictures).
    const int w = p.w + 2, h = p.h + 2;
    std::vector<Color32> ringed(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Clamping repeats the edge: in a picture 3 wide, x from 0 to 4 reads columns 0, 0, 1, 2,
        // 2.
        const int sx = std::clamp(x - 1, 0, p.w - 1), sy = std::clamp(y - 1, 0, p.h - 1);
        ringed[static_cast<std::size_t>(y) * w + x] = texture->pixels()[static_cast<std::size_t>(sy) * p.w + sx];
      }
    glBindTexture(GL_TEXTURE_2D, uiAtlas_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, p.x - 1, p.y - 1, w, h, GL_RGBA, GL_UNSIGNED_BYTE, ringed.data());
    p.signature = signature;
  }
  const float n = kAtlasSize;
  // The ring is left out of the coordinates: 64 pixels at x = 2 run from 2/2048 to 66/2048.
  return Slot{uiAtlas_, p.x / n, p.y / n, (p.x + p.w) / n, (p.y + p.h) / n};
}

// packed_ is kept, so a picture that returns after its own copy was released finds its atlas place
// and is not copied there again unless it changed.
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
