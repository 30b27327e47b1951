// The floating joystick and the joystick walker: where it appears, what it reports, the rim and
// the drift, the dead zone.

#include "game/input/JoyStickPanel.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Image.h"
#include "game/input/BriskoToolkit.h"
#include "game/input/PlayerMoveBehaviour.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace input_test {
namespace {

using engine::Vec2;

// Canvas units per screen pixel on the standard canvas.
constexpr float kUnits = 750.0f / 1080.0f;

// Offsets are reported in canvas units while scripts speak in pixels, so expected values are
// scaled by kUnits. The panel made here takes part in all tests, also in those that create
// another.
class JoyStickPanelTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    // The standard canvas, 750 units across the 1080-pixel screen.
    panel_ = JoyStickPanel::GetJoyStickPanel(true);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the panel
    // without checking it.
    ASSERT_NE(panel_, nullptr);
    panel_->OnJoyStickInput([this](Vec2 offset) { reports_.push_back(offset); });
  }
  void Play(engine::ScriptedInput input) {
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
  }
  engine::GameObject* Back() const { return panel_->transform()->Find("JoyStickBack")->gameObject(); }
  engine::RectTransform* Stick() const {
    return static_cast<engine::RectTransform*>(panel_->transform()->Find("JoyStickBack/Stick"));
  }
  int Next() const { return runtime_->frameCount() + 1; }

  JoyStickPanel* panel_ = nullptr;
  std::vector<Vec2> reports_;
};

TEST_F(JoyStickPanelTest, ItAppearsWhereTheFingerGoesDownAndReportsEveryFrame) {
  EXPECT_FALSE(Back()->activeSelf());
  Step(2);
  // A report comes in each frame even with no finger down, and it is then zero.
  EXPECT_EQ(reports_, (std::vector<Vec2>{{0, 0}, {0, 0}}));
  reports_.clear();
  Play(std::move(
      engine::ScriptedInput().PointerDown(Next(), 300, 500).PointerMove(Next() + 1, 330, 540).PointerUp(Next() + 3)));
  Step();
  EXPECT_TRUE(Back()->activeSelf());
  EXPECT_TRUE(panel_->IsDown());
  auto* back = static_cast<engine::RectTransform*>(Back()->transform());
  // The joystick's position is relative to the canvas centre, so the pressed pixel is converted
  // before the comparison.
  const Vec2 centre = BriskoToolkit::ScreenToAnchorPos({300, 500, 0});
  EXPECT_NEAR(back->anchoredPosition().x, centre.x, 1e-3f);
  EXPECT_NEAR(back->anchoredPosition().y, centre.y, 1e-3f);
  // The pointer moves only in the first of these two frames, yet both report.
  Step(2);
  ASSERT_EQ(reports_.size(), 3u);
  EXPECT_NEAR(glm::length(reports_[0]), 0.0f, 1e-3f);
  // 30 pixels are about 20.8 units and 40 pixels about 27.8. The pull is about 34.7 units long,
  // short of the radius, so the stick sits at the full offset.
  EXPECT_NEAR(reports_[1].x, 30.0f * kUnits, 1e-2f);
  EXPECT_NEAR(reports_[1].y, 40.0f * kUnits, 1e-2f);
  EXPECT_NEAR(glm::length(Stick()->anchoredPosition() - Vec2(30, 40) * kUnits), 0.0f, 1e-2f);
  Step();
  EXPECT_FALSE(Back()->activeSelf());
  EXPECT_EQ(reports_.back(), Vec2(0, 0));
}

TEST_F(JoyStickPanelTest, PastTheRadiusTheStickStopsAtTheRimAndTheCentreDrifts) {
  Play(std::move(engine::ScriptedInput().PointerDown(Next(), 300, 500).PointerMove(Next() + 1, 380, 500)));
  Step(2);
  ASSERT_EQ(reports_.size(), 2u);
  // 80 pixels are about 55.6 units, past the radius: the listener gets the whole pull while the
  // stick is drawn on the rim.
  EXPECT_NEAR(reports_[1].x, 80.0f * kUnits, 1e-2f) << "the offset is reported before clamping";
  EXPECT_NEAR(glm::length(Stick()->anchoredPosition()), JoyStickPanel::Radius, 1e-3f);
  EXPECT_GT(panel_->DownPosition().x, 300.0f);
  Step(300);
  // The centre drifts until the finger is back within the radius.
  EXPECT_LE(reports_.back().x, JoyStickPanel::Radius);
  // The drift ends near the rim and does not carry the centre on to the finger, so a held pull
  // stays almost full.
  EXPECT_GT(reports_.back().x, JoyStickPanel::Radius * 0.9f);
  const float still = panel_->DownPosition().x;
  Step(30);
  // Compared exactly: once the finger is within the radius the centre stops dead and does not
  // creep.
  EXPECT_EQ(panel_->DownPosition().x, still);
}

TEST_F(JoyStickPanelTest, APressAndAReleaseInOneFrameShowAndHideAndReportOnce) {
  Play(std::move(engine::ScriptedInput().PointerDown(Next(), 300, 500).PointerUp(Next())));
  Step();
  EXPECT_FALSE(Back()->activeSelf());
  EXPECT_FALSE(panel_->IsDown());
  // The press and the release share one report, and it is zero because the finger never moved.
  EXPECT_EQ(reports_, (std::vector<Vec2>{{0, 0}}));
}

TEST_F(JoyStickPanelTest, AnInvisibleJoystickStillWorks) {
  JoyStickPanel* hidden = JoyStickPanel::GetJoyStickPanel(false);
  std::vector<Vec2> got;
  hidden->OnJoyStickInput([&](Vec2 v) { got.push_back(v); });
  auto* image = hidden->transform()->Find("JoyStickBack/Stick")->GetComponent<engine::Image>();
  // The picture is hidden by zero alpha and not by switching the object off, so the panel goes on
  // handling input and reporting.
  EXPECT_EQ(image->color().a, 0.0f);
  Play(std::move(engine::ScriptedInput().PointerDown(Next(), 300, 500).PointerMove(Next() + 1, 310, 500)));
  Step(2);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NEAR(got[1].x, 10.0f * kUnits, 1e-2f);
}

TEST_F(JoyStickPanelTest, TheWalkerHasADeadZoneAndDecaysToAStopWithoutAFinger) {
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  // The body and the panel are attached while the walker is inactive, so both are there when its
  // component starts.
  walker->SetActive(false);
  engine::GameObject* body =
      engine::Instantiate(engine::Resources::LoadTemplate("Demo/Characters/Body"), walker->transform());
  body->SetName("Animator");
  auto* move = walker->AddComponent<PlayerMoveBehaviour>();
  move->joyStickPanel = panel_;
  walker->SetActive(true);
  // A 4-pixel pull: within the dead zone.
  Play(std::move(
      engine::ScriptedInput().PointerDown(Next(), 300, 500).PointerMove(Next() + 1, 304, 500).PointerUp(Next() + 60)));
  // Includes the frame of the release. A pull of 4 pixels is about 2.8 units, and the position
  // must not change at all.
  Step(61);
  EXPECT_EQ(move->AnimSpeed(), 0.0f);
  EXPECT_EQ(walker->transform()->position(), engine::kVecZero);
  // A full pull: 3.5 units per second at speed 1.
  Play(std::move(
      engine::ScriptedInput().PointerDown(Next(), 300, 500).PointerMove(Next() + 1, 400, 500).PointerUp(Next() + 121)));
  // Gives the walker about a second to reach full speed, so that the distance measured next is
  // free of the start.
  Step(61);
  const float x0 = walker->transform()->position().x;
  // One second at 60 frames, with the finger still down: the release comes in the frame after
  // these.
  Step(60);
  EXPECT_NEAR(walker->transform()->position().x - x0, 3.5f, 0.1f);
  EXPECT_GT(move->AnimSpeed(), 1.0f);
  // Two seconds are enough for the speed to decay to exactly zero and not merely close to it,
  // which is why the position can then be compared for equality.
  Step(120);
  EXPECT_EQ(move->AnimSpeed(), 0.0f);
  const engine::Vec3 stopped = walker->transform()->position();
  Step(30);
  EXPECT_EQ(walker->transform()->position(), stopped);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace input_test
