// Text layout on the packaged font, without a window: wrapping, line breaks, alignment, rich-text
// tags and malformed text.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/gl/FontFiles.h"
#include "engine/gl/Fonts.h"
#include "engine/gl/TextLayout.h"

namespace engine {
namespace {

// Runs LayoutText on short strings and judges the glyph quads it returns by their count, corners
// and colours. SetUp finds the face that Layout passes on, and Layout uses a fresh TextSettings at
// size 20 for each call, so no setting carries over between calls. Checks are mostly bounds and
// ratios, which keeps them from resting on exact glyph metrics.
class TextLayoutTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so Layout is not reached while
    // face_ is still null.
    if (DefaultFontFile(false).empty()) GTEST_SKIP() << "fonts-dejavu-core is not installed";
    face_ = fonts_.Face("", false);
    ASSERT_NE(face_, nullptr);
  }
  std::vector<GlyphQuad> Layout(std::string_view text, Rect rect, TextAnchor alignment = TextAnchor::UpperLeft) {
    TextSettings settings;
    settings.fontSize = 20.0f;
    settings.alignment = alignment;
    std::vector<GlyphQuad> out;
    LayoutText(fonts_, face_, text, settings, rect, out);
    return out;
  }
  // The distinct lines the glyphs sit on, by the bottom of their "x"-high letters.
  static std::size_t Lines(const std::vector<GlyphQuad>& glyphs) {
    // Bottoms are sorted into bands 10 units high: 83 and 84 share band 8, while 61 lies in band
    // 6. Letters with descenders could land in another band, so the strings counted here hold only
    // "x".
    std::set<int> rows;
    for (const GlyphQuad& g : glyphs) rows.insert(static_cast<int>(std::floor(g.y0 / 10.0f)));
    return rows.size();
  }
  Fonts fonts_;
  FontFace* face_ = nullptr;
};

TEST_F(TextLayoutTest, WordsWrapAtTheWidthAndLinesBreakAtNewlines) {
  const Rect wide{0, 0, 1000, 100};
  EXPECT_EQ(Lines(Layout("xxx xxx xxx", wide)), 1u);
  EXPECT_EQ(Lines(Layout("xxx\nxxx\nxxx", wide)), 3u);
  const auto narrow = Layout("xxx xxx xxx", Rect{0, 0, 50, 100});
  EXPECT_EQ(narrow.size(), 9u) << "the spaces where lines break draw nothing";
  EXPECT_EQ(Lines(narrow), 3u);
  // The 2 units above the width of 50 allow a glyph's quad to overhang the edge slightly.
  for (const GlyphQuad& g : narrow) EXPECT_LE(g.x1, 52.0f);
  // A word longer than the width breaks inside itself rather than overflowing forever.
  EXPECT_GT(Lines(Layout("xxxxxxxxxxxxxxxxxxxx", Rect{0, 0, 50, 100})), 1u);
}

TEST_F(TextLayoutTest, AlignmentPlacesTheLineInTheRectangle) {
  const Rect rect{0, 0, 400, 100};
  const auto left = Layout("xx", rect, TextAnchor::UpperLeft);
  const auto right = Layout("xx", rect, TextAnchor::LowerRight);
  const auto centre = Layout("xx", rect, TextAnchor::MiddleCenter);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_LT(left.front().x0, 5.0f);
  // The y axis points up, so upper text has its tops near 100 and lower text its bottoms near 0.
  EXPECT_GT(left.front().y1, 80.0f);
  EXPECT_GT(right.back().x1, 390.0f);
  EXPECT_LT(right.back().y0, 20.0f);
  const float middle = (centre.front().x0 + centre.back().x1) / 2.0f;
  EXPECT_NEAR(middle, 200.0f, 3.0f);
}

TEST_F(TextLayoutTest, RichTextTagsColourAndUnknownTagsShowAsText) {
  const Rect rect{0, 0, 1000, 100};
  const auto tagged = Layout("<color=#FF0000>a</color>b<b>c</b>", rect);
  // Three quads for three letters show that the recognised tags draw nothing themselves.
  ASSERT_EQ(tagged.size(), 3u);
  EXPECT_EQ(tagged[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(tagged[1].color, Color::white);
  EXPECT_EQ(tagged[2].color, Color::white);
  EXPECT_EQ(Layout("<foo>a", rect).size(), 6u) << "an unknown tag is text";
  EXPECT_EQ(Layout("<color=red>a", rect).size(), 12u) << "a colour that is no #RRGGBB is text";
  // Size 40 is twice the 20 set in Layout, and the exact comparison leaves no room for rounding
  // that depends on size.
  EXPECT_EQ(Layout("<size=40>a</size>", rect).front().y1 - Layout("<size=40>a</size>", rect).front().y0,
            2.0f * (Layout("a", rect).front().y1 - Layout("a", rect).front().y0));
}

TEST_F(TextLayoutTest, MalformedTextNeverCrashesAndStillShows) {
  const Rect rect{0, 0, 1000, 100};
  // In order: a byte that UTF-8 never uses, a three-byte sequence cut after two, a lone bracket, a
  // tag without its closing bracket, and a four-byte sequence cut after three.
  for (std::string_view text : {std::string_view("\xFF"), std::string_view("a\xE2\x82"), std::string_view("<"),
                                std::string_view("<color=#FF0000"), std::string_view("\xF0\x9F\x98")}) {
    SCOPED_TRACE(std::string(text));
    const auto glyphs = Layout(text, rect);
    EXPECT_FALSE(glyphs.empty());
  }
  EXPECT_TRUE(Layout("", rect).empty());
}

}  // namespace
}  // namespace engine
