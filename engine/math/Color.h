#pragma once
// Colours as float channels (Color) and as bytes (Color32).

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct Color32;

// A linear RGBA colour with float channels, nominally 0..1; equality is exact per channel.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;  // FFEB04, a warmer yellow than FFFF00
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color clear;  // transparent black

  // Channel-wise blend, t clamped to [0, 1].
  static Color Lerp(Color a, Color b, float t);
  // Reads "#RRGGBB" (alpha 1) or "#RRGGBBAA", hex digits in either case. Anything else returns
  // false and leaves out unchanged.
  static bool TryParseHtml(std::string_view html, Color& out);
  // Hue, saturation and value, each 0..1, of the colour's red, green and blue.
  static void RGBToHSV(Color c, float& h, float& s, float& v);
  // The opaque colour of hue h (wrapped into 0..1), saturation s and value v.
  static Color HSVToRGB(float h, float s, float v);

  // "RRGGBB": red, green and blue as two upper-case hex digits each; alpha ignored.
  std::string ToHex() const;
  // Each channel clamped to 0..1 and rounded to the nearest of 0..255.
  Color32 ToColor32() const;

  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// An RGBA colour with one byte per channel; converts to Color as byte / 255.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 255;

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  bool operator==(const Color32&) const = default;
};

}  // namespace engine
