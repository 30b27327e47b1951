#pragma once
// Fonts: TrueType faces (stb_truetype) and the one glyph atlas every text draws from.
//
// Glyphs are rasterised on first use at a fixed size into a single-channel atlas and scaled when
// drawn, so all texts share one texture and batch together. A font that cannot be found falls
// back to the default font with one log line per name; when no font file exists at all, or the
// atlas is full, glyphs draw as a solid placeholder box (a visible fault, never a crash).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One glyph at the atlas's size: its box relative to the pen on the baseline (y up) and where it
// sits in the atlas (texture coordinates, v up).
struct Glyph {
  float advance = 0.0f;
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f;
};

class FontFace;

class Fonts {
public:
  // Glyphs are rasterised this many pixels high (em size).
  static constexpr float kBakeSize = 64.0f;
  static constexpr int kAtlasSize = 2048;

  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // The face for a font name and weight; nullptr when no font file can be found at all.
  FontFace* Face(const std::string& name, bool bold);
  // The glyph for a code point (the font's missing-glyph box for one it lacks).
  const Glyph& GlyphFor(FontFace* face, std::uint32_t codepoint);
  // Metrics at kBakeSize: ascent (up, positive), descent (down, negative), line height.
  static float Ascent(const FontFace* face);
  static float Descent(const FontFace* face);
  static float LineHeight(const FontFace* face);
  static float Kerning(const FontFace* face, std::uint32_t a, std::uint32_t b);

  // The atlas: kAtlasSize squared coverage bytes, row 0 at the bottom.
  const std::vector<std::uint8_t>& atlas() const { return atlas_; }
  // True once since glyphs were added (the drawing side re-uploads then).
  bool TakeDirty();

private:
  // A solid box for glyphs that cannot be shown.
  const Glyph& Placeholder();
  bool Reserve(int w, int h, int& x, int& y);

  std::map<std::pair<std::string, bool>, FontFace*> byName_;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::map<std::pair<const FontFace*, std::uint32_t>, Glyph> glyphs_;
  std::vector<std::uint8_t> atlas_;
  Glyph placeholder_;
  bool hasPlaceholder_ = false;
  bool dirty_ = true;
  bool reportedFull_ = false;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
};

}  // namespace engine
