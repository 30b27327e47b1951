/*
 * Turns font names and codepoints into metrics and into quads that sample one shared
 * single-channel atlas. A face is looked up by name first; its pointer then goes to the metric and
 * glyph calls, which rasterise each glyph the first time it is asked for. A null face is a valid
 * argument throughout and gives box glyphs with made-up metrics. Whatever writes texels also
 * widens one pending row range, which TakeDirtyRows hands over and clears, so it belongs after the
 * glyph requests whose texels it should cover.
 */
#include "engine/gl/Fonts.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ContentText.h"
#include "engine/gl/FontFiles.h"
#include "engine/log/Log.h"

namespace engine {

// One loaded font file with its metrics in pixels at kBakeSize. info points into the bytes of
// data, so data must stay unchanged and the object must stay at one address while info is in use;
// that is why faces are held by unique_ptr.
class FontFace {
public:
  std::string file;
  std::string data;
  stbtt_fontinfo info{};
  float scale = 1.0f;  // font units to kBakeSize pixels
  float ascent = 0.0f, descent = 0.0f, lineGap = 0.0f;
};

namespace {

std::unique_ptr<FontFace> LoadFace(const std::string& file) {
  auto face = std::make_unique<FontFace>();
  face->file = file;
  // The bytes are read straight into their final home, because stbtt_InitFont keeps the pointer it
  // is given instead of copying.
  if (!ReadTextFile(file, face->data) || face->data.empty()) return nullptr;
  const auto* bytes = reinterpret_cast<const unsigned char*>(face->data.data());
  // Index 0 picks the first font of a collection, or the only one of a plain file; a negative
  // offset means the bytes are no font.
  const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, bytes, offset)) return nullptr;
  face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, Fonts::kBakeSize);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
  face->ascent = static_cast<float>(ascent) * face->scale;
  face->descent = static_cast<float>(descent) * face->scale;
  face->lineGap = static_cast<float>(gap) * face->scale;
  return face;
}

}  // namespace

Fonts::Fonts() : atlas_(static_cast<std::size_t>(kAtlasWidth) * kAtlasHeight, 0) {}
Fonts::~Fonts() = default;

// Results are cached under the requested name and weight, null included, so a failed lookup warns
// once and is not tried again. Names that lead to the same file share one face, and with it their
// baked glyphs.
FontFace* Fonts::Face(const std::string& name, bool bold) {
  const auto key = std::make_pair(name, bold);
  if (const auto it = byName_.find(key); it != byName_.end()) return it->second;
  std::string file = FindFontFile(name, bold);
  if (file.empty() && !name.empty()) {
    Log::Warning("render: font \"" + name + "\" not found; texts in it use the default font");
    file = DefaultFontFile(bold);
  }
  FontFace* face = nullptr;
  for (const auto& f : faces_)
    if (f->file == file) face = f.get();
  if (!face && !file.empty()) {
    if (auto loaded = LoadFace(file)) {
      face = loaded.get();
      faces_.push_back(std::move(loaded));
    } else {
      Log::Warning("render: " + file + " is not a readable TrueType font");
    }
  }
  if (!face && file.empty())
    Log::Warning("render: no font file found (install fonts-dejavu-core); texts draw as boxes");
  byName_[key] = face;
  return face;
}

float Fonts::Ascent(const FontFace* face) { return face ? face->ascent : kBakeSize * 0.8f; }
float Fonts::Descent(const FontFace* face) { return face ? face->descent : -kBakeSize * 0.2f; }
float Fonts::LineHeight(const FontFace* face) {
  // Descent is negative below the baseline, so subtracting it adds height: ascent 30, descent -8
  // and gap 2 give 40.
  return face ? face->ascent - face->descent + face->lineGap : kBakeSize * 1.15f;
}
float Fonts::Kerning(const FontFace* face, std::uint32_t a, std::uint32_t b) {
  if (!face) return 0.0f;
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&face->info, static_cast<int>(a), static_cast<int>(b))) *
         face->scale;
}

bool Fonts::TakeDirtyRows(int& begin, int& end) {
  if (dirtyBegin_ >= dirtyEnd_) return false;
  begin = dirtyBegin_;
  end = dirtyEnd_;
  // Begin at the height and end at 0 is the empty range, from which the min and max in MarkDirty
  // start afresh.
  dirtyBegin_ = kAtlasHeight;
  dirtyEnd_ = 0;
  return true;
}

// Keeps a single span, so rows 10 to 14 and then 40 to 72 become 10 to 72, untouched rows between
// them included.
void Fonts::MarkDirty(int begin, int end) {
  dirtyBegin_ = std::min(dirtyBegin_, begin);
  dirtyEnd_ = std::max(dirtyEnd_, end);
}

const Glyph& Fonts::Solid() {
  if (hasSolid_) return solid_;
  hasSolid_ = true;
  // A 4 x 4 block, sampled at its middle so filtering keeps it solid.
  int x = 0, y = 0;
  if (packer_.Reserve(4, 4, x, y)) {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) atlas_[static_cast<std::size_t>(y + j) * kAtlasWidth + x + i] = 255;
    MarkDirty(y, y + 4);
  }
  // Both corners get the same coordinate, the meeting point of the four middle texels. With x = 8
  // that is texel position 10, where bilinear filtering reads only texels 9 and 10 of the block's
  // 8 to 11.
  const float u = (static_cast<float>(x) + 2.0f) / kAtlasWidth;
  const float v = (static_cast<float>(y) + 2.0f) / kAtlasHeight;
  solid_ = Glyph{kBakeSize * 0.6f, kBakeSize * 0.05f, 0.0f, kBakeSize * 0.5f, kBakeSize * 0.7f, u, v, u, v};
  return solid_;
}

const Glyph& Fonts::Dot() {
  if (hasDot_) return dot_;
  hasDot_ = true;
  constexpr int kSize = 32;
  int x = 0, y = 0;
  // With no room left, the solid block is kept as the dot for good.
  if (!packer_.Reserve(kSize, kSize, x, y)) return dot_ = Solid();
  for (int j = 0; j < kSize; ++j)
    for (int i = 0; i < kSize; ++i) {
      const float dx = (static_cast<float>(i) + 0.5f) / kSize * 2.0f - 1.0f;
      const float dy = (static_cast<float>(j) + 0.5f) / kSize * 2.0f - 1.0f;
      // Distance runs from 0 at the centre to 1 at the rim. Coverage is full up to 0.75 and then
      // fades over the last four texels: at 0.875 it is 0.5, stored as 127.
      const float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 4.0f, 0.0f, 1.0f);
      atlas_[static_cast<std::size_t>(y + j) * kAtlasWidth + x + i] = static_cast<std::uint8_t>(edge * 255.0f);
    }
  MarkDirty(y, y + kSize);
  dot_ = Glyph{0.0f,
               0.0f,
               0.0f,
               0.0f,
               0.0f,
               static_cast<float>(x) / kAtlasWidth,
               static_cast<float>(y) / kAtlasHeight,
               static_cast<float>(x + kSize) / kAtlasWidth,
               static_cast<float>(y + kSize) / kAtlasHeight};
  return dot_;
}

// Glyphs are cached per face and codepoint. A codepoint the font lacks gets index 0, the font's
// own missing-glyph shape, and is cached like any other.
const Glyph& Fonts::GlyphFor(FontFace* face, std::uint32_t codepoint) {
  if (!face) return Solid();
  const auto key = std::make_pair(static_cast<const FontFace*>(face), codepoint);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

  const int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(codepoint));
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
  int ix0 = 0, iy0 = 0, ix1 = 0, iy1 = 0;
  stbtt_GetGlyphBitmapBox(&face->info, index, face->scale, face->scale, &ix0, &iy0, &ix1, &iy1);
  Glyph g;
  g.advance = static_cast<float>(advance) * face->scale;
  const int w = ix1 - ix0, h = iy1 - iy0;
  // A glyph without ink, such as a space, takes no atlas room and is cached with its advance
  // alone.
  if (w > 0 && h > 0) {
    int x = 0, y = 0;
    if (!packer_.Reserve(w, h, x, y)) {
      if (!reportedFull_) Log::Warning("render: the glyph atlas is full; further glyphs draw as boxes");
      reportedFull_ = true;
      return Solid();
    }
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&face->info, bitmap.data(), w, h, w, face->scale, face->scale, index);
    // stb_truetype's rows run top down; the atlas's bottom up.
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col)
        atlas_[static_cast<std::size_t>(y + h - 1 - row) * kAtlasWidth + x + col] =
            bitmap[static_cast<std::size_t>(row) * w + col];
    MarkDirty(y, y + h);
    g.x0 = static_cast<float>(ix0);
    g.x1 = static_cast<float>(ix1);
    // The box from stb_truetype has y pointing down and the quad has it pointing up, so the ends
    // swap as well as the signs: iy0 = -20 and iy1 = 5 become y0 = -5 and y1 = 20.
    g.y0 = static_cast<float>(-iy1);
    g.y1 = static_cast<float>(-iy0);
    g.u0 = static_cast<float>(x) / kAtlasWidth;
    g.u1 = static_cast<float>(x + w) / kAtlasWidth;
    g.v0 = static_cast<float>(y) / kAtlasHeight;
    g.v1 = static_cast<float>(y + h) / kAtlasHeight;
  }
  return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
