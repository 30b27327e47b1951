/*
 * Checks the static Input calls, which answer from whichever InputState is current. The first test
 * runs with none; the fixture's tests install one over a scripted timeline with Start, step it
 * with StepTo and then query Input. Axis values are derived from pointer movement or held keys, so
 * those tests compare them with numbers worked out from the script.
 */
#include "engine/input/Input.h"

#include <memory>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

TEST(InputWithoutState, EveryQueryAnswersNothing) {
  ASSERT_EQ(InputState::Current(), nullptr);
  auto log = std::make_shared<CaptureSink>();
  Log::AddSink(log);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(0.0f));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::touchSupported());
  EXPECT_FALSE(Input::multiTouchEnabled());
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::P));
  EXPECT_FALSE(Input::GetKey(KeyCode::P));
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::P));
  EXPECT_FALSE(Input::anyKeyDown());
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0.0f);
  // Checked before GetTouch, since that call does log when its index is out of range.
  EXPECT_TRUE(log->Entries().empty());
  // Finger ids start at 0, so -1 marks a touch that belongs to no finger.
  EXPECT_EQ(Input::GetTouch(0).fingerId, -1);
  EXPECT_EQ(log->Count("Input.GetTouch: index 0 is out of range (0 touches)"), 1);
}

// A current state over a timeline, stepped from frame 0.
class InputTest : public ::testing::Test {
protected:
  // The fixture owns the state and Input only reaches it through the current pointer, so the state
  // has to stay in state_ for as long as a test queries Input.
  void Start(ScriptedInput script) {
    state_ = std::make_unique<InputState>(std::make_unique<ScriptedInput>(std::move(script)));
    InputState::SetCurrent(state_.get());
  }
  void StepTo(int frame) {
    while (frame_ < frame) state_->BeginFrame(++frame_);
  }

  std::unique_ptr<InputState> state_;
  int frame_ = -1;
};

TEST_F(InputTest, MouseAxesArePointerMovementTimesSensitivity) {
  // The press at frame 1 is no movement. In frame 2 x goes from 540 to 620 and y from 400 to 370;
  // at a factor of 0.1, 80 and -30 become 8 and -3.
  Start(ScriptedInput().PointerDown(1, 540, 400).PointerMove(2, 600, 380).PointerMove(2, 620, 370));
  StepTo(1);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  StepTo(2);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 8.0f);
  EXPECT_FLOAT_EQ(Input::GetAxisRaw("Mouse Y"), -3.0f);
  EXPECT_EQ(Input::mousePosition(), glm::vec3(620, 370, 0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  StepTo(3);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
}

// Keys held together in one frame, with the axis values they should give.
struct KeyAxisCase {
  std::vector<KeyCode> held;
  float horizontal;
  float vertical;
};

TEST_F(InputTest, KeyAxesComeFromArrowsAndWasd) {
  // Opposite directions cancel, as D with LeftArrow gives 0, while two keys for the same direction
  // still give 1 and not 2.
  const std::vector<KeyAxisCase> cases = {
      {{}, 0, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::D, KeyCode::LeftArrow}, 0, 0},
      {{KeyCode::D, KeyCode::RightArrow}, 1, 0},
      {{KeyCode::W, KeyCode::D}, 1, 1},
      {{KeyCode::S}, 0, -1},
      {{KeyCode::DownArrow, KeyCode::UpArrow}, 0, 0},
  };
  ScriptedInput script;
  int frame = 0;
  for (const KeyAxisCase& c : cases) {
    // Case i presses its keys in frame 2i and releases them in 2i + 1, so case 3 takes frames 6
    // and 7. The release frame keeps one case's keys out of the next.
    for (KeyCode key : c.held) script.KeyDown(frame, key);
    for (KeyCode key : c.held) script.KeyUp(frame + 1, key);
    frame += 2;
  }
  Start(std::move(script));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    StepTo(static_cast<int>(2 * i));
    EXPECT_EQ(Input::GetAxis("Horizontal"), cases[i].horizontal) << "case " << i;
    EXPECT_EQ(Input::GetAxisRaw("Vertical"), cases[i].vertical) << "case " << i;
    StepTo(static_cast<int>(2 * i + 1));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "case " << i << " after release";
  }
}

TEST_F(InputTest, UnknownAxisReadsZeroAndIsReportedOnce) {
  auto log = std::make_shared<CaptureSink>();
  Log::AddSink(log);
  // D is held so that "Horizontal" would read 1; the zero for "horizontal" therefore shows that
  // axis names are case-sensitive.
  Start(ScriptedInput().KeyDown(0, KeyCode::D));
  StepTo(0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Input::GetAxis("horizontal"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Fire1"), 0.0f);
  EXPECT_EQ(log->Count("unknown axis \"horizontal\""), 1);
  EXPECT_EQ(log->Count("unknown axis \"Fire1\""), 1);
}

TEST_F(InputTest, FacadeReadsKeysAndTouchesOfTheCurrentState) {
  Start(ScriptedInput().KeyPress(1, KeyCode::P).PointerDown(1, 5, 6).PointerDown(1, 7, 8, 0, 3));
  StepTo(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
  EXPECT_TRUE(Input::GetKey(KeyCode::P));
  EXPECT_TRUE(Input::anyKeyDown());
  EXPECT_TRUE(Input::touchSupported());
  EXPECT_TRUE(Input::multiTouchEnabled());
  ASSERT_EQ(Input::touchCount(), 2);
  // The argument is a position in the touch list, not a finger id: index 1 holds finger 3.
  EXPECT_EQ(Input::GetTouch(1).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(1).position, glm::vec2(7, 8));
  StepTo(2);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
  EXPECT_FALSE(Input::GetKey(KeyCode::P));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  // The state still exists with its two touches, so the zero comes from Input having no current
  // state.
  InputState::SetCurrent(nullptr);
  EXPECT_EQ(Input::touchCount(), 0);
}

}  // namespace
}  // namespace engine
