// Off-screen markers: the usable rectangle, the edge crossing from the screen centre (far targets
// included), and the map arrow's turn.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/guide/MapArrow.h"
#include "game/guide/OutScreenMark.h"
#include "tests/support/RuntimeTest.h"

namespace guide_test {
namespace {

using engine::Vec2;
using engine::Vec3;

class OutScreenMarkTest : public engine::test::RuntimeTest {};

// When found is false the expected crossing is still compared, so such a case has to hold the zero
// point that the call leaves in its output.
struct CrossingCase {
  const char* name;
  Vec2 screenPoint;
  bool found;
  Vec2 crossing;
};
// Test failures name the case through this overload. It has to stay in the namespace of
// CrossingCase, since the test library finds it by argument-dependent lookup.
void PrintTo(const CrossingCase& c, std::ostream* out) { *out << c.name; }

class OutScreenCrossingTest : public OutScreenMarkTest, public ::testing::WithParamInterface<CrossingCase> {};

TEST_P(OutScreenCrossingTest, TheLineFromTheCentreCrossesTheEdge) {
  const CrossingCase c = GetParam();
  // Starts at ones so that the zero z, and the zero point of the case with no crossing, prove that
  // the call writes its output.
  Vec3 target(1.0f);
  EXPECT_EQ(OutScreenMark::OnLinearAlgebra(Vec3(OutScreenMark::ScreenCenter(), 0), Vec3(c.screenPoint, 0), target),
            c.found);
  EXPECT_NEAR(target.x, c.crossing.x, 0.01f);
  EXPECT_NEAR(target.y, c.crossing.y, 0.01f);
  EXPECT_EQ(target.z, 0.0f);
}

// BeyondTheTopLeftCorner runs from (540, 960) by (-1540, 8040). It reaches x = 0 at a height of
// about 3779, above 1920, so the top edge counts: 960/8040 of the way, at x of about 356. FarAway
// runs by (100000, 1000) and meets x = 1080 after 0.0054 of the way, at y = 965.4.
INSTANTIATE_TEST_SUITE_P(
    Points, OutScreenCrossingTest,
    ::testing::Values(
        CrossingCase{"Right", {1500, 960}, true, {1080, 960}}, CrossingCase{"Left", {-500, 960}, true, {0, 960}},
        CrossingCase{"Top", {540, 3000}, true, {540, 1920}}, CrossingCase{"Bottom", {540, -10}, true, {540, 0}},
        // The left edge's line is crossed above the screen top: the top edge gives it.
        CrossingCase{"BeyondTheTopLeftCorner", {-1000, 9000}, true, {540.0f - 1540.0f * 960.0f / 8040.0f, 1920}},
        // Single precision misses the on-segment tolerance this far out.
        CrossingCase{"FarAway", {100540, 1960}, true, {1080, 965.4f}},
        CrossingCase{"VeryFarAway", {540, 1e7f}, true, {540, 1920}},
        CrossingCase{"InsideGivesNone", {700, 700}, false, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OutScreenMarkTest, AWorldPositionOffScreenGetsItsMarkerAndOneOnTheEdgeCountsAsInside) {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  const engine::Camera* camera = go->AddComponent<engine::Camera>();
  // The point is made by unprojecting a known pixel at depth 10, so projecting it again must give
  // (1500, 960), level with the centre and past the right edge.
  const Vec3 off = camera->ScreenToWorldPoint({1500, 960, 10});
  const auto [found, point] = OutScreenMark::TryGetIntersectPoint(off);
  EXPECT_TRUE(found);
  EXPECT_NEAR(point.x, 1080.0f, 0.01f);
  EXPECT_NEAR(point.y, 960.0f, 0.01f);

  // The limits are inclusive: x equal to 1080 is inside, and a point inside comes back as false
  // with a zero vector.
  const auto [onEdge, none] = OutScreenMark::TryGetIntersectPoint(camera->ScreenToWorldPoint({1080, 960, 10}));
  EXPECT_FALSE(onEdge);
  EXPECT_EQ(none, Vec3(0.0f));
  EXPECT_TRUE(OutScreenMark::InScreen({0, 1920, 5}));
  EXPECT_FALSE(OutScreenMark::InScreen({-0.01f, 100, 0}));
}

TEST_F(OutScreenMarkTest, MarginsShrinkTheRectangleAndTheCornersFollowTheScreenOnlyThen) {
  // The margin comes off both sides, 0 + 50 and 1080 - 50, so the centre stays put. The height
  // margin is still zero here.
  OutScreenMark::SetWidthOffset(50);
  EXPECT_EQ(OutScreenMark::ScreenLeftBottom(), Vec2(50, 0));
  EXPECT_EQ(OutScreenMark::ScreenRightTop(), Vec2(1030, 1920));
  EXPECT_EQ(OutScreenMark::ScreenCenter(), Vec2(540, 960));
  EXPECT_FALSE(OutScreenMark::InScreen({40, 960, 0}));

  engine::Screen::SetResolution(720, 1280);
  EXPECT_EQ(OutScreenMark::ScreenRightTop(), Vec2(1030, 1920)) << "not until the next margin change";
  // Setting either margin recomputes both axes from the current screen and keeps the other margin:
  // 720 - 50 = 670 and 1280 - 10 = 1270.
  OutScreenMark::SetHeightOffset(10);
  EXPECT_EQ(OutScreenMark::ScreenLeftBottom(), Vec2(50, 10));
  EXPECT_EQ(OutScreenMark::ScreenRightTop(), Vec2(670, 1270));
  EXPECT_EQ(OutScreenMark::ScreenCenter(), Vec2(540, 960)) << "the centre never follows";
}

TEST_F(OutScreenMarkTest, TheMapArrowTurnsAgainstItsTargetsHeadingAndUILookAtKeepsXAndZ) {
  engine::GameObject* car = engine::GameObject::Create("Car");
  car->transform()->SetEulerAngles({0, 90, 0});
  auto* arrow = engine::GameObject::Create("MapArrow")->AddComponent<MapArrow>();
  arrow->target = car->transform();
  Step();
  // A heading of 90 degrees about y becomes -90 about z, which reads back as 270.
  EXPECT_NEAR(arrow->transform()->eulerAngles().z, 270.0f, 1e-3f);

  engine::Transform* pointer = engine::GameObject::Create("Pointer")->transform();
  // Bringing +y onto +x is a quarter turn clockwise about z, again read back as 270.
  OutScreenMark::UILookAt(pointer, {1, 0, 0}, {0, 1, 0});
  EXPECT_NEAR(pointer->eulerAngles().x, 0.0f, 1e-3f);
  EXPECT_NEAR(pointer->eulerAngles().y, 0.0f, 1e-3f);
  EXPECT_NEAR(pointer->eulerAngles().z, 270.0f, 1e-3f);
}

}  // namespace
}  // namespace guide_test
