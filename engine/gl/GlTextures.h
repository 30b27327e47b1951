#pragma once
// GlTextures: the GL copies of the engine's textures, plus the white texture (nothing to sample),
// the placeholder (a texture that cannot be shown) and the glyph atlas.
//
// A texture is uploaded on first use and again when its size or a sample of its pixels changes
// (textures written at run time, such as baked ones); copies unused for a while, or whose texture
// is gone, are released.

#include <cstdint>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/gl/Gl.h"

namespace engine {

class Texture2D;
class Fonts;

class GlTextures {
public:
  GlTextures();
  ~GlTextures();
  GlTextures(const GlTextures&) = delete;
  GlTextures& operator=(const GlTextures&) = delete;

  // The GL texture for `texture`: white for none, the placeholder for an empty one.
  GLuint Get(const Texture2D* texture, int frame);
  GLuint white() const { return white_; }
  GLuint placeholder() const { return placeholder_; }
  // The glyph atlas, re-uploaded when glyphs were added.
  GLuint Atlas(Fonts& fonts);
  // Releases copies not used since `frame` - `maxAge`.
  void Collect(int frame, int maxAge);

private:
  struct Entry {
    GLuint id = 0;
    ObjectHandle handle;
    std::uint64_t signature = 0;
    int lastUsed = 0;
  };
  std::unordered_map<std::int64_t, Entry> entries_;
  GLuint white_ = 0;
  GLuint placeholder_ = 0;
  GLuint atlas_ = 0;
};

}  // namespace engine
