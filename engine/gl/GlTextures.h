#pragma once
// GlTextures: the GL copies of the engine's textures, plus the white texture (nothing to sample),
// the placeholder (a texture that cannot be shown) and the UI atlas.
//
// A texture is uploaded on first use (with its wrap mode) and again when its size, its wrap mode
// or a sample of its pixels changes (textures written at run time, such as baked ones); copies
// unused for a while, or whose texture is gone, are released.
//
// The UI draws from one shared atlas where it can, so a window's images and texts batch into few
// draws: its lower half holds the glyphs (white, the coverage as alpha), its upper half the
// pictures of sprites up to kMaxPacked pixels a side, packed on first use. Bigger pictures, and
// any once the atlas is full, keep a texture of their own. Space of pictures gone is not reused.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/gl/Fonts.h"
#include "engine/gl/Gl.h"
#include "engine/gl/ShelfPacker.h"

namespace engine {

class Texture2D;

class GlTextures {
public:
  GlTextures();
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // The GL texture for `texture`: white for none, the placeholder for an empty one.
  GLuint Get(const Texture2D* texture, int frame);
  GLuint placeholder() const { return placeholder_; }
  // Where the UI finds a picture: a texture and the part of it the picture covers.
  struct Slot {
    GLuint texture = 0;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  };
  static constexpr int kAtlasSize = 2048;
  static constexpr int kMaxPacked = 512;
  // The UI atlas, its glyph half brought up to date with `fonts`.
  GLuint UiAtlas(Fonts& fonts);
  // The glyph half's texture coordinates in the UI atlas: glyph v times this.
  static constexpr float kGlyphV = static_cast<float>(Fonts::kAtlasHeight) / kAtlasSize;
  // The picture of `texture` for the UI: in the atlas when it fits, else its own texture.
  Slot UiPicture(const Texture2D* texture, int frame);
  // Releases copies not used since `frame` - `maxAge`.
  void Collect(int frame, int maxAge);

private:
  struct Entry {
    GLuint id = 0;
    ObjectHandle handle;
    std::uint64_t signature = 0;
    int lastUsed = 0;
  };
  struct Packed {
    int x = 0, y = 0, w = 0, h = 0;
    std::uint64_t signature = 0;
    bool inAtlas = false;
  };
  void MakeUiAtlas();
  std::unordered_map<std::int64_t, Entry> entries_;
  std::unordered_map<std::int64_t, Packed> packed_;
  ShelfPacker pictures_{kAtlasSize, kAtlasSize - Fonts::kAtlasHeight, 2};
  std::vector<std::uint8_t> glyphRows_;  // glyph coverage widened to RGBA for upload
  GLuint white_ = 0;
  GLuint placeholder_ = 0;
  GLuint uiAtlas_ = 0;
};

}  // namespace engine
