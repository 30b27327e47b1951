#pragma once
// Fonts: TrueType faces (stb_truetype) and the one glyph atlas every text draws from.
//
// Glyphs are rasterised on first use at a fixed size into a single-channel atlas and scaled when
// drawn, so all texts share one texture and batch together. A font that cannot be found falls
// back to the default font with one log line per name; when no font file exists at all, or the
// atlas is full, glyphs draw as a solid placeholder box (a visible fault, never a crash).
// Texture coordinates are over the atlas's own kAtlasWidth x kAtlasHeight.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/gl/ShelfPacker.h"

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
  static constexpr int kAtlasWidth = 2048;
  static constexpr int kAtlasHeight = 1024;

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

  // A solid block of the atlas: glyphs that cannot be shown draw it, and so do plain images.
  const Glyph& Solid();
  // A round dot with a soft rim, for particles.
  const Glyph& Dot();

  // The atlas: kAtlasWidth x kAtlasHeight coverage bytes, row 0 at the bottom.
  const std::vector<std::uint8_t>& atlas() const { return atlas_; }
  // The rows changed since the last call, [begin, end); false when none did.
  bool TakeDirtyRows(int& begin, int& end);

private:
  void MarkDirty(int begin, int end);

  std::map<std::pair<std::string, bool>, FontFace*> byName_;
  std::vector<std::unique_ptr<FontFace>> faces_;
  std::map<std::pair<const FontFace*, std::uint32_t>, Glyph> glyphs_;
  std::vector<std::uint8_t> atlas_;
  ShelfPacker packer_{kAtlasWidth, kAtlasHeight, 1};
  Glyph solid_, dot_;
  bool hasSolid_ = false, hasDot_ = false;
  int dirtyBegin_ = 0, dirtyEnd_ = kAtlasHeight;
  bool reportedFull_ = false;
};

}  // namespace engine
