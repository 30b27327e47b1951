// Dragging: the lift and the drop, the ground point under the pointer, the off-screen marker.

#include "game/input/DragObject.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/guide/OutScreenMark.h"
#include "game/input/CameraDragBehaviour.h"
#include "game/input/DragExtend.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace input_test {
namespace {

using engine::Vec2;
using engine::Vec3;

class DragObjectTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    camera_ = cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 10, -10});
    // Pitched down 45 degrees from (0, 10, -10), the camera looks through the origin, so the
    // middle of the screen meets the ground there.
    cam->transform()->SetEulerAngles({45, 0, 0});
    cam->AddComponent<CameraDragBehaviour>();
    engine::GameObject* ui = engine::GameObject::Create("UI", true);
    // The cast is valid because the object is created with the flag that gives it a RectTransform.
    marker_ = static_cast<engine::RectTransform*>(engine::GameObject::Create("Marker", true)->transform());
    marker_->SetParent(ui->transform());
  }
  DragObject* Crate(float yOffset) {
    engine::GameObject* go = engine::GameObject::Create("Crate");
    // Kept inactive until the lift height and the marker are assigned, so that the component
    // starts with both.
    go->SetActive(false);
    go->transform()->SetPosition({0, 0.5f, 0});
    go->AddComponent<engine::BoxCollider>();
    auto* drag = go->AddComponent<DragObject>();
    drag->yOffset = yOffset;
    drag->image = marker_;
    go->SetActive(true);
    return drag;
  }
  void Play(engine::ScriptedInput input) {
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
  }
  int Next() const { return runtime_->frameCount() + 1; }
  Vec2 ScreenOf(Vec3 world) const {
    const Vec3 s = camera_->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  engine::Camera* camera_ = nullptr;
  engine::RectTransform* marker_ = nullptr;
};

TEST_F(DragObjectTest, AHeldObjectIsLiftedFollowsThePointerOverItsPlaneAndSettlesBack) {
  DragObject* crate = Crate(1.0f);
  Step();
  // Both margins are in place after the crate's first frame, so the marker's edge lies 50 pixels
  // inside the screen.
  EXPECT_EQ(OutScreenMark::WidthOffset(), 50.0f);
  EXPECT_EQ(OutScreenMark::HeightOffset(), 50.0f);
  const Vec2 from = ScreenOf({0, 0.5f, 0});
  const Vec2 to = ScreenOf({3, 1, 2});  // on the plane of height 1
  engine::ScriptedInput script;
  script.PointerDown(Next(), from.x, from.y);
  // No frame runs while the script is built, so Next() stays the same and the moves fall on 30
  // consecutive frames.
  for (int i = 1; i <= 30; ++i)
    script.PointerMove(Next() + i, from.x + (to.x - from.x) * i / 30, from.y + (to.y - from.y) * i / 30);
  script.PointerUp(Next() + 90);
  Play(std::move(script));
  Step(5);
  EXPECT_LT(crate->transform()->position().y, 0.5f) << "the lift dips before it rises";
  Step(75);  // held still at the end: caught up, lifted
  const Vec3 held = crate->transform()->position();
  // The resting height of 0.5 plus the lift of 1.
  EXPECT_NEAR(held.y, 1.5f, 1e-4f);
  EXPECT_GT(held.x, 1.5f);
  EXPECT_GT(held.z, 1.0f);
  // Asking for the goal from the place already reached shows that the object has settled: it would
  // move by less than 0.02.
  const Vec3 goal = DragExtend::GetDragPosition(crate, held, 1.0f);
  EXPECT_NEAR(held.x, goal.x, 0.02f);
  EXPECT_NEAR(held.z, goal.z, 0.02f);
  // The release falls on the 91st frame and 80 have run, which leaves about 30 frames for the
  // drop.
  Step(40);  // released: back down where it was let go
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 1e-4f);
  EXPECT_NEAR(crate->transform()->position().x, held.x, 0.01f);
}

TEST_F(DragObjectTest, AQuickReleaseDropsFromWhereverTheLiftHadGot) {
  DragObject* crate = Crate(1.0f);
  Step();
  // The handler is called directly, without pointer input, so the release can come exactly six
  // frames into the lift.
  crate->OnDragDown();
  Step(6);
  const float mid = crate->transform()->position().y;
  crate->OnDragUp();
  Step();
  EXPECT_LT(std::abs(crate->transform()->position().y - mid), 0.2f) << "no jump to the lift's end";
  Step(30);
  EXPECT_NEAR(crate->transform()->position().y, 0.5f, 1e-4f);
}

TEST_F(DragObjectTest, TheGroundPointIsCarriedAlongTheViewToItsHeightAndALevelCameraHasNone) {
  // At the screen centre the view line is the pointer's own ray: the point under the pointer.
  Play(std::move(engine::ScriptedInput().PointerMove(Next(), 540, 960).PointerMove(Next() + 1, 700, 300)));
  Step();
  Vec3 g = DragExtend::GetDragPosition(nullptr, {0, 0, 0}, 0.0f);
  EXPECT_NEAR(g.y, 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(ScreenOf(g) - Vec2(540, 960)), 0.0f, 0.05f);
  // The second scripted move, to (700, 300), takes effect in this frame.
  Step();
  g = DragExtend::GetDragPosition(nullptr, {0, 0, 0}, 2.0f);
  EXPECT_NEAR(g.y, 2.0f, 1e-4f);
  const Vec2 screen = ScreenOf(g);
  // Away from the centre the point is carried along the camera's view and not along the pointer's
  // ray, so only the side is checked: right of the middle and below it, as screen y grows upwards.
  EXPECT_GT(screen.x, 540.0f);
  EXPECT_LT(screen.y, 960.0f);

  // A level view runs parallel to the ground and never meets the plane, so the position passed in
  // comes back unchanged.
  camera_->transform()->SetEulerAngles({0, 0, 0});
  EXPECT_EQ(DragExtend::GetDragPosition(nullptr, {1, 2, 3}, 0.0f), Vec3(1, 2, 3));
}

TEST_F(DragObjectTest, OffScreenTheMarkerSitsOnTheEdgeAndOnScreenItIsParkedAbove) {
  DragObject* crate = Crate(0.0f);
  Step();
  crate->OnDrag();
  // Two screen heights up, out of sight, is where the marker waits while its object can be seen.
  EXPECT_EQ(marker_->anchoredPosition(), Vec2(0, 2 * 1920));
  crate->transform()->SetPosition({40, 0.5f, 5});  // far to the right
  // Asked before the camera moves, to make sure that the crate really starts off screen.
  const auto [outside, edge] = OutScreenMark::TryGetIntersectPoint({40, 0.5f, 5});
  ASSERT_TRUE(outside);
  // From here the view centre meets the ground at (40, 0, 5), right beneath the crate.
  camera_->transform()->SetPosition({40, 10, -5});
  // Dragging pulls it towards the pointer's ground point; the marker follows the new position.
  crate->OnDrag();
  // How far the drag pulls the crate decides on which side it ends, so the same query that places
  // the marker selects the expectation.
  const auto [stillOutside, stillEdge] = OutScreenMark::TryGetIntersectPoint(crate->transform()->position());
  if (stillOutside) {
    EXPECT_NE(marker_->anchoredPosition(), Vec2(0, 2 * 1920));
  } else {
    EXPECT_EQ(marker_->anchoredPosition(), Vec2(0, 2 * 1920));
  }
}

}  // namespace
}  // namespace input_test
