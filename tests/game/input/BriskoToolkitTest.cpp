// The toolkit's numeric helpers and conversions, as tables.

#include "game/input/BriskoToolkit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/CanvasToolkit.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace input_test {
namespace {

using engine::Vec2;
using engine::Vec3;

TEST(BriskoToolkit, LevelIndicesRunInOrderThenLoopFromTheLoopStart) {
  struct Case {
    int level, length, loopStart, index;
  };
  // Up to the last level the index is level - 1. Past it, the levels from loopStart to the end
  // repeat: with 10 levels and a start of 3 the cycle is 7 long, so level 11 gives 3, level 17
  // gives 3 + 6 = 9, and level 18 wraps to 3 again.
  for (const Case c : {Case{1, 10, 3, 0}, Case{10, 10, 3, 9}, Case{11, 10, 3, 3}, Case{17, 10, 3, 9},
                       Case{18, 10, 3, 3}, Case{25, 10, 3, 3}, Case{11, 10, 0, 0}, Case{4, 1, 0, 0}})
    EXPECT_EQ(BriskoToolkit::GetCurrentLevelIndex(c.level, c.length, c.loopStart), c.index) << c.level;
}

// The result lies above -180 and up to 180 inclusive, so 180 stays as it is while 180.5 turns into
// -179.5.
TEST(BriskoToolkit, AnglesFoldIntoTheHalfOpenHalfTurn) {
  struct Case {
    float in, out;
  };
  for (const Case c :
       {Case{270, -90}, Case{180, 180}, Case{180.5f, -179.5f}, Case{0, 0}, Case{-0.0f, 0}, Case{90, 90}, Case{359, -1}})
    EXPECT_EQ(BriskoToolkit::FormatAngle(c.in), c.out) << c.in;
  // Equality treats -0 and 0 as the same value, so only the sign bit shows that a negative zero is
  // normalised.
  EXPECT_FALSE(std::signbit(BriskoToolkit::FormatAngle(-0.0f)));
}

TEST(BriskoToolkit, IntervalMappingClampsFirst) {
  struct Case {
    Vec2 from, to;
    float in, out;
  };
  // An input of 15 is held to 10 and gives 200. Either interval may run backwards: from {10, 0},
  // the input 2.5 is three quarters of the way along and gives 175.
  for (const Case c :
       {Case{{0, 10}, {100, 200}, 15, 200}, Case{{0, 10}, {100, 200}, -5, 100}, Case{{0, 10}, {100, 200}, 2.5f, 125},
        Case{{0, 10}, {200, 100}, 2.5f, 175}, Case{{10, 0}, {100, 200}, 2.5f, 175}})
    EXPECT_FLOAT_EQ(BriskoToolkit::GetFloatMapping(c.from, c.to, c.in), c.out) << c.in;
}

TEST(BriskoToolkit, TheQuadraticBezierPointIsNotClamped) {
  const Vec3 a{0, 0, 0}, m{1, 2, 0}, b{2, 0, 0};
  EXPECT_EQ(BriskoToolkit::GetBezierPos(0, a, m, b), a);
  EXPECT_EQ(BriskoToolkit::GetBezierPos(1, a, m, b), b);
  EXPECT_EQ(BriskoToolkit::GetBezierPos(0.5f, a, m, b), Vec3(1, 1, 0));
  // At t = 2 the weights are 1, -4 and 4, so the point is -4 * (1, 2) + 4 * (2, 0) = (4, -8), well
  // outside the curve's ends.
  EXPECT_EQ(BriskoToolkit::GetBezierPos(2, a, m, b), Vec3(4, -8, 0));
}

TEST(BriskoToolkit, FileListingPutsADirectorysFilesBeforeItsSubdirectories) {
  engine::test::TempDir dir;
  namespace fs = std::filesystem;
  fs::create_directories(dir.path() / "a" / "b");
  engine::test::WriteAll(dir.path() / "top.txt", "x");
  engine::test::WriteAll(dir.path() / "a" / "one.txt", "x");
  engine::test::WriteAll(dir.path() / "a" / "b" / "two.txt", "x");
  engine::test::WriteAll(dir.path() / "a" / "b" / "three.txt", "x");
  // The entry already in the list shows that the listing appends and does not clear what the
  // caller passed.
  std::vector<std::string> paths{"kept"};
  BriskoToolkit::GetAllFilePath(dir.path(), paths);
  ASSERT_EQ(paths.size(), 5u);
  EXPECT_EQ(paths[0], "kept");
  EXPECT_EQ(paths[1], (dir.path() / "top.txt").string());
  EXPECT_EQ(paths[2], (dir.path() / "a" / "one.txt").string());
  // Directory iteration gives no fixed order for files of one directory, so these two are sorted
  // before they are compared.
  std::vector<std::string> deepest(paths.begin() + 3, paths.end());
  std::sort(deepest.begin(), deepest.end());
  EXPECT_EQ(deepest, (std::vector<std::string>{(dir.path() / "a" / "b" / "three.txt").string(),
                                               (dir.path() / "a" / "b" / "two.txt").string()}));
}

// The plain tests above are pure arithmetic or file access; those on this fixture need a running
// engine for its error log, screen and canvas. The game classes are registered before the runtime
// is set up.
class BriskoToolkitCanvas : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
  }
};

TEST_F(BriskoToolkitCanvas, ABadLevelSetUpIsReportedAndKeepsToTheLevelsThereAre) {
  struct Case {
    int level, length, loopStart, index;
    const char* said;
  };
  // A loop start outside the levels counts as 0. With 10 levels, level 11 then gives index 0 and
  // level 12 gives index 1. A level below 1, or an empty list, gives 0.
  for (const Case c : {Case{3, 0, 0, 0, "no levels"}, Case{0, 10, 3, 0, "below 1"}, Case{-4, 10, 3, 0, "below 1"},
                       Case{11, 10, 10, 0, "loop start 10"}, Case{12, 10, -1, 1, "loop start -1"}}) {
    // Errors pile up over the loop, so the count is taken afresh for each case to prove that
    // exactly one was added.
    const int errors = ErrorCount();
    EXPECT_EQ(BriskoToolkit::GetCurrentLevelIndex(c.level, c.length, c.loopStart), c.index) << c.said;
    EXPECT_EQ(ErrorCount(), errors + 1) << c.said;
    EXPECT_TRUE(Logged(c.said)) << c.said;
  }
  const int errors = ErrorCount();
  EXPECT_EQ(BriskoToolkit::GetCurrentLevelIndex(5, 10, 10), 4) << "the loop start matters only past the end";
  EXPECT_EQ(ErrorCount(), errors);
}

TEST_F(BriskoToolkitCanvas, TheStandardCanvasScalesWithTheScreenAndConvertsFromItsCentre) {
  engine::Canvas* canvas = BriskoToolkit::CreateSimpleStandardCanvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->name(), "StandardCanvas");
  EXPECT_EQ(canvas->renderMode(), engine::RenderMode::ScreenSpaceOverlay);
  auto* scaler = canvas->GetComponent<engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->referenceResolution(), Vec2(750, 1334));
  EXPECT_NE(canvas->GetComponent<engine::GraphicRaycaster>(), nullptr);

  // 1080 x 1920 matched by width: a 750-unit-wide canvas.
  const Vec2 size = engine::CanvasToolkit::CanvasSize(canvas);
  EXPECT_NEAR(size.x, 750.0f, 1e-2f);
  struct Case {
    Vec3 screen;
    Vec2 anchored;
  };
  // Positions are measured from the canvas centre and the depth is ignored. A pixel x of 810 is
  // 270 right of the middle, and 270 * 750 / 1080 = 187.5, a quarter of the width.
  for (const Case c : {Case{{540, 960, 0}, {0, 0}}, Case{{1080, 1920, 0}, {size.x / 2, size.y / 2}},
                       Case{{0, 0, 5}, {-size.x / 2, -size.y / 2}}, Case{{810, 960, 0}, {size.x / 4, 0}}}) {
    const Vec2 got = BriskoToolkit::ScreenToAnchorPos(c.screen);
    EXPECT_NEAR(got.x, c.anchored.x, 1e-3f);
    EXPECT_NEAR(got.y, c.anchored.y, 1e-3f);
  }
  // Here the size is given by the caller, so the right edge of the screen lies at half of 100.
  EXPECT_EQ(BriskoToolkit::ScreenToAnchorPos({1080, 960, 0}, Vec2(100, 100)), Vec2(50, 0));
  EXPECT_FLOAT_EQ(BriskoToolkit::Ratio(), 1920.0f / 1080.0f);
}

}  // namespace
}  // namespace input_test
