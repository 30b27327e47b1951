/*
 * Text becomes glyph quads by way of one decoded array. Decode consumes the known tags and gives
 * each code point its own colour and size, so the later steps work purely with indices into that
 * array. LayoutText first cuts the array into index ranges with a measured width and height,
 * because the block's total height must be known before its first baseline can be placed. It then
 * walks the ranges and appends quads to the caller's vector, which it never clears.
 */
#include "engine/gl/TextLayout.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "engine/gl/Fonts.h"

namespace engine {
namespace {

struct Char {
  std::uint32_t codepoint;
  Color color;
  float size;
};

// The next code point of UTF-8 text; a malformed byte reads as U+FFFD and is skipped alone.
std::uint32_t NextCodepoint(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i]);
  // The lead byte's top bits tell how many bytes follow: 0xE2 >> 4 is 14, so two. A stray
  // continuation byte such as 0x80 fits no pattern and gives -1.
  int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
  if (extra == 0) {
    ++i;
    return b;
  }
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The mask keeps the lead byte's payload bits. For E2 82 AC it is 0x0F, so cp goes 0x2, 0x82,
  // 0x20AC.
  std::uint32_t cp = b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
    if ((c >> 6) != 2) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

// Reads a rich-text tag at s[i] ('<'); true (and i past it) when it is one we know.
bool ReadTag(std::string_view s, std::size_t& i, std::vector<Color>& colors, std::vector<float>& sizes) {
  const std::size_t end = s.find('>', i);
  if (end == std::string_view::npos) return false;
  const std::string_view tag = s.substr(i + 1, end - i - 1);
  // These tags change neither stack; they only reach the step past '>' below and so vanish from
  // the text.
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
  } else if (tag.starts_with("color=")) {
    std::string_view value = tag.substr(6);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    Color c;
    if (!Color::TryParseHtml(value, c)) return false;
    colors.push_back(c);
  } else if (tag == "/color") {
    // The bottom entry is the text's own colour. Keeping it means back() in Decode has a value
    // even after a surplus closing tag.
    if (colors.size() > 1) colors.pop_back();
  } else if (tag.starts_with("size=")) {
    float size = 0.0f;
    const std::string_view value = tag.substr(5);
    const auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The whole value must be a number, so "12px" is refused, and the negated comparison also
    // turns away NaN.
    if (ec != std::errc() || p != value.data() + value.size() || !(size > 0.0f)) return false;
    sizes.push_back(size);
  } else if (tag == "/size") {
    if (sizes.size() > 1) sizes.pop_back();
  } else {
    return false;
  }
  i = end + 1;
  return true;
}

std::vector<Char> Decode(std::string_view text, const TextSettings& settings) {
  std::vector<Char> chars;
  std::vector<Color> colors{settings.color};
  std::vector<float> sizes{settings.fontSize};
  for (std::size_t i = 0; i < text.size();) {
    if (settings.richText && text[i] == '<' && ReadTag(text, i, colors, sizes)) continue;
    const std::uint32_t cp = NextCodepoint(text, i);
    Color c = colors.back();
    c.a *= settings.color.a;  // a tag's colour still fades with the text
    chars.push_back({cp, c, sizes.back()});
  }
  return chars;
}

struct Line {
  std::size_t begin, end;  // chars [begin, end)
  float width;
  float height;  // the tallest size on the line, in font-size units
};

}  // namespace

void LayoutText(Fonts& fonts, FontFace* face, std::string_view text, const TextSettings& settings, Rect rect,
                std::vector<GlyphQuad>& out) {
  const std::vector<Char> chars = Decode(text, settings);
  const float unit = 1.0f / Fonts::kBakeSize;  // font-size units per atlas pixel
  auto advance = [&](std::size_t k) {
    float a = fonts.GlyphFor(face, chars[k].codepoint).advance;
    if (k + 1 < chars.size()) a += Fonts::Kerning(face, chars[k].codepoint, chars[k + 1].codepoint);
    return a * unit * chars[k].size;
  };

  // Break into lines: at '\n', and before the word that would cross the rectangle's width.
  std::vector<Line> lines;
  std::size_t begin = 0;
  // widthAtSpace is the width before the last space, so a line broken there is measured without
  // it.
  float width = 0.0f, widthAtSpace = 0.0f, height = 0.0f;
  std::size_t lastSpace = std::string_view::npos;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    if (chars[k].codepoint == '\n') {
      // A blank line has no measured height and takes the newline's own size.
      lines.push_back({begin, k, width, height > 0 ? height : chars[k].size});
      begin = k + 1;
      width = height = 0.0f;
      lastSpace = std::string_view::npos;
      continue;
    }
    const float a = advance(k);
    if (chars[k].codepoint == ' ') {
      lastSpace = k;
      // Spaces never cause a break themselves. The width > 0 test lets a character wider than the
      // rectangle stand alone instead of producing empty lines.
      widthAtSpace = width;
    } else if (width + a > rect.width && width > 0.0f) {
      // With advances of 10 and a width of 45, "ab cd" overflows at 'd': the line is [0, 2) with
      // width 20, and the next begins at 'c', whose 10 is measured again.
      if (lastSpace != std::string_view::npos && lastSpace > begin) {
        lines.push_back({begin, lastSpace, widthAtSpace, height});
        begin = lastSpace + 1;
        width = 0.0f;
        for (std::size_t j = begin; j < k; ++j) width += advance(j);
      } else {
        lines.push_back({begin, k, width, height});
        begin = k;
        width = 0.0f;
      }
      height = 0.0f;
      lastSpace = std::string_view::npos;
      // The characters carried over set the new line's height, since a taller one may have stayed
      // behind.
      for (std::size_t j = begin; j < k; ++j) height = std::max(height, chars[j].size);
    }
    width += a;
    height = std::max(height, chars[k].size);
  }
  lines.push_back({begin, chars.size(), width, height > 0 ? height : settings.fontSize});

  const float lineFactor = Fonts::LineHeight(face) * unit;
  float total = 0.0f;
  for (const Line& l : lines) total += l.height * lineFactor;

  const int a = static_cast<int>(settings.alignment);
  // Relies on the anchors being numbered row by row: 5 gives column 2, row 1, which is right and
  // middle.
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  float top = rect.yMax();
  if (row == 1) top = rect.center().y + total * 0.5f;
  if (row == 2) top = rect.yMin() + total;

  for (const Line& l : lines) {
    const float baseline = top - l.height * Fonts::Ascent(face) * unit;
    float x = rect.xMin();
    if (column == 1) x = rect.center().x - l.width * 0.5f;
    if (column == 2) x = rect.xMax() - l.width;
    for (std::size_t k = l.begin; k < l.end; ++k) {
      const Glyph& g = fonts.GlyphFor(face, chars[k].codepoint);
      const float s = chars[k].size * unit;
      // Glyphs without any width to draw add no quad but still move the pen.
      if (g.x1 > g.x0)
        out.push_back({x + g.x0 * s, baseline + g.y0 * s, x + g.x1 * s, baseline + g.y1 * s, g.u0, g.v0, g.u1, g.v1,
                       chars[k].color});
      x += advance(k);
    }
    top -= l.height * lineFactor;
  }
}

}  // namespace engine
