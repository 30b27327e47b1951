/*
 * Plays scripted timelines into InputState and checks what can be read in each frame: button and
 * key edges, pointer position and movement, and touches. Start hands a script to a new state, and
 * each Step begins one more frame, taking in that frame's events and replacing the edges, movement
 * and finished touches of the frame before. The order of calls inside an assertion therefore
 * matters: a query chained to Step reads the new frame, while one on state_ reads the frame
 * already begun.
 */
#include "engine/input/InputState.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Runs a timeline frame by frame from frame 0.
class InputStateTest : public ::testing::Test {
protected:
  // Replaces the state but leaves frame_ alone, so it belongs before the first Step of a test.
  void Start(ScriptedInput script) {
    state_ = std::make_unique<InputState>(std::make_unique<ScriptedInput>(std::move(script)));
  }
  InputState& Step() {
    // Incremented first: frame_ starts at -1, which makes the first Step frame 0.
    state_->BeginFrame(++frame_);
    return *state_;
  }
  // Begins each frame in between, so no scripted event on the way is skipped. It cannot go back:
  // for a frame already reached it returns the state unchanged.
  InputState& StepTo(int frame) {
    while (frame_ < frame) Step();
    return *state_;
  }

  std::unique_ptr<InputState> state_;
  int frame_ = -1;
};

// What button 0 should report in one frame. Down and up hold for the frame of the change, held for
// the whole time between.
struct Edge {
  int frame;
  bool down;
  bool held;
  bool up;
};

// A tap within frame 7 sets down, held and up together, so code that looks at a single one of them
// still notices it. Releasing a released button in frame 9 and pressing a held one in frame 12
// give no new edge.
TEST_F(InputStateTest, ButtonEdgesFollowTheTimeline) {
  Start(ScriptedInput()
            .PointerDown(2, 100, 200)
            .PointerUp(5)
            .PointerDown(7, 10, 10)
            .PointerUp(7)  // tap within one frame
            .PointerUp(9)  // release of a released button
            .PointerDown(11, 0, 0)
            .PointerDown(12, 5, 5));  // press of a held button
  const std::vector<Edge> expected = {
      {0, false, false, false}, {1, false, false, false}, {2, true, true, false},    {3, false, true, false},
      {4, false, true, false},  {5, false, false, true},  {6, false, false, false},  {7, true, true, true},
      {8, false, false, false}, {9, false, false, false}, {10, false, false, false}, {11, true, true, false},
      {12, false, true, false}, {13, false, true, false},
  };
  for (const Edge& edge : expected) {
    const InputState& state = Step();
    // Ties each row to its frame, so a row left out of the table stops the test here instead of
    // shifting the later ones.
    ASSERT_EQ(state.Frame(), edge.frame);
    EXPECT_EQ(state.MouseButtonDown(0), edge.down) << "frame " << edge.frame;
    EXPECT_EQ(state.MouseButtonHeld(0), edge.held) << "frame " << edge.frame;
    EXPECT_EQ(state.MouseButtonUp(0), edge.up) << "frame " << edge.frame;
    EXPECT_FALSE(state.MouseButtonHeld(1)) << "frame " << edge.frame;
  }
}

// Both edges show in frame 2, but the finger has one entry in the list: the new touch takes the
// place of the one that ended.
TEST_F(InputStateTest, ReleaseAndPressInOneFrameKeepsTheButtonHeld) {
  Start(ScriptedInput().PointerDown(1, 0, 0).PointerUp(2).PointerDown(2, 50, 50));
  StepTo(2);
  EXPECT_TRUE(state_->MouseButtonUp(0));
  EXPECT_TRUE(state_->MouseButtonDown(0));
  ASSERT_EQ(state_->Touches().size(), 1u);
  EXPECT_EQ(state_->Touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(state_->Touches()[0].position, glm::vec2(50, 50));
  EXPECT_TRUE(Step().MouseButtonHeld(0));
}

// Movement is the sum of a frame's moves. In frame 3 the pointer goes from (500, 400) through
// (530, 390) to (560, 380), which gives (60, -20). A release carries no position, so the pointer
// stays where the last move left it.
TEST_F(InputStateTest, PositionHoldsAndDeltaCountsMovesOnly) {
  Start(ScriptedInput()
            .PointerMove(1, 10, 20)
            .PointerDown(2, 500, 400)
            .PointerMove(3, 530, 390)
            .PointerMove(3, 560, 380)
            .PointerUp(5));
  EXPECT_EQ(StepTo(1).PointerDelta(), glm::vec2(10, 20));  // a hover moves the pointer too
  // The press jumps the pointer without reporting a movement.
  EXPECT_EQ(Step().PointerPosition(), glm::vec2(500, 400));
  EXPECT_EQ(state_->PointerDelta(), glm::vec2(0, 0));
  EXPECT_EQ(Step().PointerDelta(), glm::vec2(60, -20));
  EXPECT_EQ(Step().PointerDelta(), glm::vec2(0, 0));
  EXPECT_EQ(state_->PointerPosition(), glm::vec2(560, 380));
  EXPECT_EQ(Step().PointerPosition(), glm::vec2(560, 380));
}

struct Phase {
  int frame;
  int count;
  TouchPhase phase;
  glm::vec2 delta;
};

TEST_F(InputStateTest, TouchGoesThroughItsPhases) {
  Start(ScriptedInput().PointerDown(1, 100, 100).PointerMove(1, 110, 100).PointerMove(3, 130, 90).PointerUp(5));
  // The move in frame 1 counts towards the delta, but the phase stays Began, so the start of a
  // touch is not hidden by a movement. Rows must follow one another from frame 1, because the loop
  // takes one Step per row.
  const std::vector<Phase> expected = {
      {1, 1, TouchPhase::Began, {10, 0}},   {2, 1, TouchPhase::Stationary, {0, 0}},
      {3, 1, TouchPhase::Moved, {20, -10}}, {4, 1, TouchPhase::Stationary, {0, 0}},
      {5, 1, TouchPhase::Ended, {0, 0}},
  };
  EXPECT_TRUE(Step().Touches().empty());
  for (const Phase& row : expected) {
    const InputState& state = Step();
    ASSERT_EQ(static_cast<int>(state.Touches().size()), row.count) << "frame " << row.frame;
    const Touch& touch = state.Touches()[0];
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.phase, row.phase) << "frame " << row.frame;
    EXPECT_EQ(touch.deltaPosition, row.delta) << "frame " << row.frame;
  }
  EXPECT_EQ(state_->Touches()[0].position, glm::vec2(130, 90));
  // An ended touch is listed for the frame of its release and gone in the next.
  EXPECT_TRUE(Step().Touches().empty());
}

// The touch is listed once, as Ended, with no Began before it; the press still shows as a mouse
// button edge.
TEST_F(InputStateTest, TapWithinOneFrameReadsAsEndedTouch) {
  Start(ScriptedInput().PointerDown(1, 40, 40).PointerUp(1));
  ASSERT_EQ(StepTo(1).Touches().size(), 1u);
  EXPECT_EQ(state_->Touches()[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(state_->MouseButtonDown(0));
  EXPECT_TRUE(Step().Touches().empty());
}

TEST_F(InputStateTest, FingersAreListedByIdAndOnlyTheFirstDrivesTheMouse) {
  // PointerDown takes the button and then the finger after its position; PointerMove and
  // PointerCancel take no button, so their last number is the finger.
  Start(ScriptedInput()
            .PointerDown(1, 300, 300, 0, 1)
            .PointerDown(2, 100, 100)
            .PointerMove(3, 350, 300, 1)
            .PointerUp(4)
            .PointerCancel(6, 1));
  EXPECT_FALSE(StepTo(1).MouseButtonDown(0));
  EXPECT_EQ(state_->PointerPosition(), glm::vec2(0, 0));
  // Finger 1 landed a frame earlier, yet finger 0 comes first: the list goes by id, not by time of
  // contact.
  ASSERT_EQ(Step().Touches().size(), 2u);
  EXPECT_EQ(state_->Touches()[0].fingerId, 0);
  EXPECT_EQ(state_->Touches()[1].fingerId, 1);
  EXPECT_EQ(Step().PointerDelta(), glm::vec2(0, 0));
  EXPECT_EQ(state_->Touches()[1].phase, TouchPhase::Moved);
  // Frame 4 reports finger 0 as ended and frame 5 drops it.
  Step();
  Step();
  ASSERT_EQ(state_->Touches().size(), 1u);  // finger 1 is now the first touch
  EXPECT_EQ(state_->Touches()[0].fingerId, 1);
  EXPECT_EQ(Step().Touches()[0].phase, TouchPhase::Canceled);
  EXPECT_TRUE(Step().Touches().empty());
}

TEST_F(InputStateTest, MultiTouchOffIgnoresExtraFingers) {
  Start(ScriptedInput().PointerDown(1, 100, 100).PointerDown(1, 300, 300, 0, 1));
  // Set after Start, which makes the state, and before the frame that brings in the second finger.
  state_->SetMultiTouchEnabled(false);
  ASSERT_EQ(StepTo(1).Touches().size(), 1u);
  EXPECT_EQ(state_->Touches()[0].fingerId, 0);
}

// A press of button 1 moves the pointer and sets its own edges, but touches come from button 0.
TEST_F(InputStateTest, OtherMouseButtonsAreNoTouches) {
  Start(ScriptedInput().PointerDown(1, 70, 80, 1).PointerUp(2, 1));
  StepTo(1);
  EXPECT_TRUE(state_->MouseButtonDown(1));
  EXPECT_FALSE(state_->MouseButtonHeld(0));
  EXPECT_EQ(state_->PointerPosition(), glm::vec2(70, 80));
  EXPECT_TRUE(state_->Touches().empty());
  EXPECT_TRUE(Step().MouseButtonUp(1));
}

// KeyPress goes down in its frame and up in the next, so P is held in frame 1 and released in
// frame 2. AnyKeyDown answers for new presses: it is false for the release in frame 2 and while
// LeftShift is merely held in frame 4.
TEST_F(InputStateTest, KeyEdgesAndMouseKeys) {
  Start(ScriptedInput()
            .KeyPress(1, KeyCode::P)
            .KeyDown(3, KeyCode::LeftShift)
            .KeyUp(5, KeyCode::LeftShift)
            .KeyDown(6, KeyCode::Mouse0)
            .KeyUp(7, KeyCode::Mouse0)
            .PointerDown(8, 1, 1, 2));
  StepTo(1);
  EXPECT_TRUE(state_->KeyDown(KeyCode::P));
  EXPECT_TRUE(state_->KeyHeld(KeyCode::P));
  EXPECT_FALSE(state_->KeyDown(KeyCode::O));
  EXPECT_TRUE(state_->AnyKeyDown());
  EXPECT_TRUE(Step().KeyUp(KeyCode::P));
  EXPECT_FALSE(state_->KeyHeld(KeyCode::P));
  EXPECT_FALSE(state_->AnyKeyDown());
  EXPECT_TRUE(Step().KeyHeld(KeyCode::LeftShift));
  EXPECT_TRUE(Step().KeyHeld(KeyCode::LeftShift));
  EXPECT_FALSE(state_->AnyKeyDown());
  EXPECT_TRUE(Step().KeyUp(KeyCode::LeftShift));
  // Mouse keys and pointer buttons are the same thing, seen from either side.
  EXPECT_TRUE(Step().MouseButtonDown(0));
  EXPECT_TRUE(state_->KeyDown(KeyCode::Mouse0));
  EXPECT_TRUE(Step().MouseButtonUp(0));
  EXPECT_TRUE(Step().KeyDown(KeyCode::Mouse2));
  EXPECT_TRUE(state_->AnyKeyDown());
}

// Three presses out of range, each dropped with its own error line: button 3, button 1 on finger
// 2, and finger -1. None of them leaves a key, button or touch behind.
TEST_F(InputStateTest, EventNamingNoButtonIsDroppedWithAnError) {
  auto log = std::make_shared<CaptureSink>();
  Log::AddSink(log);
  Start(ScriptedInput().PointerDown(1, 0, 0, 3).PointerDown(1, 0, 0, 1, 2).PointerDown(1, 0, 0, 0, -1));
  StepTo(1);
  EXPECT_EQ(log->Count("frame 1: pointer event"), 3);
  EXPECT_FALSE(state_->AnyKeyDown());
  EXPECT_TRUE(state_->Touches().empty());
  EXPECT_FALSE(state_->MouseButtonDown(3));
}

// Current hands out a plain pointer, so a state has to withdraw itself when destroyed, or the
// pointer would outlive it.
TEST(InputStateCurrent, DestroyedStateStopsBeingCurrent) {
  EXPECT_EQ(InputState::Current(), nullptr);
  {
    InputState state;
    InputState::SetCurrent(&state);
    EXPECT_EQ(InputState::Current(), &state);
  }
  EXPECT_EQ(InputState::Current(), nullptr);
}

}  // namespace
}  // namespace engine
