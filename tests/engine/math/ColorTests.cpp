/*
 * Checks colours as they pass between float channels, bytes, hex text and HSV, and how they blend.
 * Round trips are judged on bytes or hex digits, which absorb float rounding, while results that
 * should be exact are compared as colours.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct ParseCase {
  const char* html;
  Color expected;
};

TEST(Color, TryParseHtmlReadsSixAndEightDigits) {
  // Six digits leave alpha at full and eight give it last. Digits of either case are accepted,
  // even mixed.
  const ParseCase cases[] = {
      {"#FF0000", Color::red},
      {"#00ff00", Color::green},
      {"#FFEB04", Color::yellow},
      {"#00000000", Color::clear},
      {"#336699CC", Color32{0x33, 0x66, 0x99, 0xCC}.ToColor()},
      {"#aBcDeF", Color32{0xAB, 0xCD, 0xEF, 255}.ToColor()},
  };
  for (const ParseCase& c : cases) {
    // White is none of the expected colours, so a parse that succeeds without writing its output
    // is caught.
    Color parsed = Color::white;
    EXPECT_TRUE(Color::TryParseHtml(c.html, parsed)) << c.html;
    EXPECT_EQ(parsed, c.expected) << c.html;
  }
}

TEST(Color, TryParseHtmlRejectsBadInputAndKeepsTheOutput) {
  // Besides wrong lengths and a missing or doubled '#', the list holds blanks, a sign and a
  // trailing newline, which lenient number parsers may let through.
  const char* bad[] = {"",         "#",       "FF0000",  "#FF000", "#FF0000F", "#FF00000000", "#GG0000",
                       " #FF0000", "#FF 000", "#-F0000", "red",    "##FF0000", "#FF0000\n"};
  for (const char* html : bad) {
    // Preset to a colour that a failed parse must leave untouched.
    Color out = Color::magenta;
    EXPECT_FALSE(Color::TryParseHtml(html, out)) << "'" << html << "'";
    EXPECT_EQ(out, Color::magenta) << "'" << html << "'";
  }
}

struct HexCase {
  Color color;
  const char* hex;
};

TEST(Color, ToHexWritesSixUpperCaseDigits) {
  // Channels clamp and then round to the nearest byte: 2 gives FF, -1 gives 00, and 0.5 * 255 =
  // 127.5 gives 128, which is 80. Alpha is not written, so clear reads as black.
  const HexCase cases[] = {
      {Color::red, "FF0000"},          {Color::green, "00FF00"},  {Color::magenta, "FF00FF"},
      {Color::cyan, "00FFFF"},         {Color::yellow, "FFEB04"}, {Color::white, "FFFFFF"},
      {Color::clear, "000000"},        {Color::gray, "808080"},   {{2, -1, 0.5f, 0.3f}, "FF0080"},
      {{0.25f, 0.2f, 0.4f}, "403366"},
  };
  for (const HexCase& c : cases) EXPECT_EQ(c.color.ToHex(), c.hex);
}

TEST(Color, HexRoundTripsThroughParse) {
  for (const char* hex : {"FF0000", "12AB9F", "000000", "FFEB04", "7F7F80"}) {
    Color parsed;
    ASSERT_TRUE(Color::TryParseHtml(std::string("#") + hex, parsed));
    EXPECT_EQ(parsed.ToHex(), hex);
    EXPECT_EQ(parsed.a, 1.0f);
  }
}

TEST(Color, Color32ConvertsBothWaysWithoutLoss) {
  for (int v = 0; v < 256; ++v) {
    const auto b = static_cast<std::uint8_t>(v);
    // Green runs against red, and alpha at half its pace, so mixing up these channels shows.
    const Color32 c{b, static_cast<std::uint8_t>(255 - v), b, static_cast<std::uint8_t>(v / 2)};
    ASSERT_EQ(c.ToColor().ToColor32(), c) << v;
  }
  // Out-of-range channels clamp instead of wrapping around a byte.
  EXPECT_EQ((Color{1.5f, -0.5f, 0.5f, 2.0f}.ToColor32()), (Color32{255, 0, 128, 255}));
}

TEST(Color, LerpClampsItsFactor) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  // Alpha blends like the other channels: halfway from 1 to 0 is 0.5.
  EXPECT_EQ(Color::Lerp(Color::black, Color::clear, 0.5f), (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(Color::Lerp(Color::red, Color::blue, 2.0f), Color::blue);
  EXPECT_EQ(Color::Lerp(Color::red, Color::blue, -1.0f), Color::red);
}

TEST(Color, HsvRoundTripsAndWrapsHue) {
  // Hue is a fraction of a full turn, so 0 and 1 are both red, and -2/3 wraps to 1/3, which is
  // green.
  EXPECT_EQ(Color::HSVToRGB(0, 1, 1), Color::red);
  EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::red);
  EXPECT_EQ(Color::HSVToRGB(-2.0f / 3.0f, 1, 1).ToHex(), "00FF00");
  // With no saturation the hue has no effect and the value alone sets the gray.
  EXPECT_EQ(Color::HSVToRGB(0.5f, 0, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
  for (const Color c :
       {Color{0.2f, 0.6f, 0.4f}, Color{0.9f, 0.1f, 0.5f}, Color::yellow, Color{0.3f, 0.3f, 0.8f}, Color::gray}) {
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    // The range is half open, since a hue of 1 would be a second name for 0. Gray has no hue of
    // its own but must still report one in range.
    EXPECT_GE(h, 0.0f);
    EXPECT_LT(h, 1.0f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v).ToHex(), c.ToHex());
  }
}

}  // namespace
}  // namespace engine
