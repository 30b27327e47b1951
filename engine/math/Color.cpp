/*
 * Converts colours between float channels, bytes, hex text and HSV. Hex output passes through
 * ToColor32 and so shares its clamping and rounding, while parsing collects bytes and returns to
 * floats through Color32.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// Callers must pass exactly two characters, which keeps value within 0..255: "fF" gives 15 * 16 +
// 15 = 255.
std::optional<std::uint8_t> ParseHexByte(std::string_view two) {
  int value = 0;
  for (const char c : two) {
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    value = value * 16 + digit;
  }
  return static_cast<std::uint8_t>(value);
}

}  // namespace

Color Color::Lerp(Color a, Color b, float t) {
  return {Mathf::Lerp(a.r, b.r, t), Mathf::Lerp(a.g, b.g, t), Mathf::Lerp(a.b, b.b, t), Mathf::Lerp(a.a, b.a, t)};
}

bool Color::TryParseHtml(std::string_view html, Color& out) {
  if ((html.size() != 7 && html.size() != 9) || html[0] != '#') return false;
  // Alpha starts at 255 because the seven-character form runs the loop only three times and never
  // writes bytes[3].
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < html.size(); ++i) {
    const std::optional<std::uint8_t> byte = ParseHexByte(html.substr(1 + i * 2, 2));
    if (!byte) return false;
    bytes[i] = *byte;
  }
  out = Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
  return true;
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
  const float max = std::max({c.r, c.g, c.b});
  const float min = std::min({c.r, c.g, c.b});
  const float range = max - min;
  v = max;
  // Black has no saturation, and the test avoids dividing by zero.
  s = max > 0.0f ? range / max : 0.0f;
  if (range <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  // Hue is measured in sixths of a turn from the strongest channel. It goes negative when red
  // leads and blue exceeds green: (1, 0, 0.5) gives -0.5, which Repeat turns into about 0.917.
  if (max == c.r) sector = (c.g - c.b) / range;
  else if (max == c.g) sector = 2.0f + (c.b - c.r) / range;
  else sector = 4.0f + (c.r - c.g) / range;
  h = Mathf::Repeat(sector / 6.0f, 1.0f);
}

Color Color::HSVToRGB(float h, float s, float v) {
  const float sector = Mathf::Repeat(h, 1.0f) * 6.0f;
  const int index = std::min(5, Mathf::FloorToInt(sector));
  const float f = sector - static_cast<float>(index);
  // Within a sector one channel stays at v, one at the minimum p, and the third falls (q) or rises
  // (t) with f. For h = 0.5, s = v = 1, index is 3 and f is 0, giving (0, 1, 1).
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * f);
  const float t = v * (1.0f - s * (1.0f - f));
  switch (index) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

std::string Color::ToHex() const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const Color32 c = ToColor32();
  std::string hex;
  for (const std::uint8_t byte : {c.r, c.g, c.b}) {
    hex += kDigits[byte >> 4];
    hex += kDigits[byte & 0xF];
  }
  return hex;
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace engine
