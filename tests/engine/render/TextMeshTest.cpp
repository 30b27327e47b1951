#include <gtest/gtest.h>

#include <string>

#include "engine/render/TextMesh.h"

namespace engine {
namespace {

TEST(TextMeshTest, TwoLinesBreakAtTheWordBoundaryNearestTheMiddle) {
  struct Case {
    std::string text, lines;
  };
  for (const Case& c :
       {Case{"MuzzleCount", "Muzzle\nCount"}, Case{"FireDistance", "Fire\nDistance"}, Case{"FireRate", "Fire\nRate"},
        Case{"fire rate now", "fire\nrate now"}, Case{"Big RedCar", "Big\nRedCar"}, Case{"+10", "+10"},
        Case{"ABC", "ABC"}, Case{"x", "x"}, Case{"", ""}})
    EXPECT_EQ(TextMesh::TwoLines(c.text), c.lines) << c.text;
}

TEST(TextMeshTest, AFarLineGrowsToItsLeastScreenHeight) {
  TextMesh text;
  text.SetCharacterSize(0.5f);
  EXPECT_EQ(text.ScaleAt(100.0f, 0.5f), 1.0f) << "no least height: drawn as authored";
  text.SetMinScreenHeight(0.02f);
  // At depth 10 the screen is 2 * 10 * 0.5 = 10 units high: a line needs 0.2, less than 0.5.
  EXPECT_EQ(text.ScaleAt(10.0f, 0.5f), 1.0f);
  // At depth 100 the screen is 100 units high: the line is drawn 2 units, 4 times its size.
  EXPECT_NEAR(text.ScaleAt(100.0f, 0.5f), 4.0f, 1e-5f);
  EXPECT_EQ(text.ScaleAt(-5.0f, 0.5f), 1.0f) << "behind the camera";
}

}  // namespace
}  // namespace engine
