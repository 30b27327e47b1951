#pragma once
// TextLayout: places a UI text's glyphs in its rectangle — UTF-8, explicit line breaks, word
// wrapping at the rectangle's width, the nine alignments, and the rich-text tags the game writes
// (<color=#RRGGBB[AA]>, <b>, <i>, <size=N> and their closing tags; unknown tags show as text).
// Lines that do not fit the height still draw, past the rectangle, as texts overflow in the usual
// UI toolkits.

#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace engine {

class Fonts;
class FontFace;

// One glyph's quad in the rectangle's local space (y up) with its atlas coordinates.
struct GlyphQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
  Color color;
};

struct TextSettings {
  float fontSize = 14.0f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  Color color = Color::white;
};

void LayoutText(Fonts& fonts, FontFace* face, std::string_view text, const TextSettings& settings, Rect rect,
                std::vector<GlyphQuad>& out);

}  // namespace engine
