// The characters demo played headless with scripted input: click-to-move across the gap by its
// jump link, the patrol in order over the ledge, the joystick and keyboard walkers.

#include <gtest/gtest.h>

#include <vector>

#include "game/characters/Patrol.h"
#include "game/characters/TestAI.h"
#include "game/characters/TestAI2.h"
#include "game/input/PlayerMoveBehaviour.h"
#include "tests/game/characters/CharactersDemoScene.h"

namespace characters_test {
namespace {

using engine::Vec3;

TEST_F(CharactersDemoScene, TheClickedCharacterCrossesTheGapByItsJumpLink) {
  Step(5);
  TestAI* mover = Find<TestAI>("ClickMover");
  ASSERT_NE(mover, nullptr);
  std::vector<AIState> states;
  for (AIState s : {AIState::Walk, AIState::Jump, AIState::Idle})
    mover->fsm().RegistStateAction(s, [&states, s] { states.push_back(s); });

  const Vec3 target{0.0f, 0.0f, 9.0f};
  const engine::Vec2 screen = ScreenOf(target);
  Play(std::move(engine::ScriptedInput().PointerDown(Now() + 1, screen.x, screen.y).PointerUp(Now() + 2)));
  for (int i = 0; i < 900 && Flat(mover->transform()->position(), target) > 0.05f; ++i) Step();
  EXPECT_LT(Flat(mover->transform()->position(), target), 0.05f) << mover->transform()->position().z;
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(states[0], AIState::Walk);
  EXPECT_NE(std::find(states.begin(), states.end(), AIState::Jump), states.end());
  Step(120);
  EXPECT_EQ(mover->fsm().CurState(), AIState::Idle);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(CharactersDemoScene, ThePatrolVisitsItsWayPointsInOrderOverTheLedge) {
  Patrol* patrol = Find<Patrol>("Patroller");
  auto* ai = Find<TestAI2>("Patroller");
  ASSERT_NE(patrol, nullptr);
  std::vector<Vec3> points;
  for (engine::Transform* p : Object("PatrolPoints")->children()) points.push_back(p->position());
  std::vector<int> visits;
  std::vector<AIState> linkStates;
  ai->fsm().RegistStateAction(AIState::Climb, [&] { linkStates.push_back(AIState::Climb); });
  ai->fsm().RegistStateAction(AIState::Jump, [&] { linkStates.push_back(AIState::Jump); });
  bool ran = false;
  ai->fsm().RegistStateAction(AIState::Run, [&] { ran = true; });
  for (int frame = 0; frame < 60 * 60 && visits.size() < 4; ++frame) {
    Step();
    const int i = patrol->CurrentIndex();
    if (i >= 0 && ai->Reach() && (visits.empty() || visits.back() != i) &&
        Flat(ai->transform()->position(), points[static_cast<std::size_t>(i)]) < 0.05f)
      visits.push_back(i);
  }
  EXPECT_EQ(visits, (std::vector<int>{0, 1, 2, 0}));
  EXPECT_TRUE(ran);
  // Up the ledge by climbing, down it by jumping.
  EXPECT_NE(std::find(linkStates.begin(), linkStates.end(), AIState::Climb), linkStates.end());
  EXPECT_NE(std::find(linkStates.begin(), linkStates.end(), AIState::Jump), linkStates.end());
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(CharactersDemoScene, TheJoystickWalkerGoesWhereTheStickPoints) {
  engine::Transform* walker = Object("JoystickWalker");
  const Vec3 start = walker->position();
  // Hold the stick 80 px right of where the finger went down, for two seconds.
  Play(std::move(engine::ScriptedInput()
                     .PointerDown(Now() + 1, 300, 900)
                     .PointerMove(Now() + 2, 380, 900)
                     .PointerUp(Now() + 122)));
  Step(125);
  const Vec3 moved = walker->position() - start;
  EXPECT_GT(moved.x, 3.0f);
  EXPECT_LT(std::abs(moved.z), 0.1f);
  EXPECT_NEAR(walker->position().y, start.y, 1e-5f);
  const Vec3 stopped = walker->position();
  Step(60);
  EXPECT_LT(glm::length(walker->position() - stopped), 0.5f) << "the walker stops once the stick is let go";
}

TEST_F(CharactersDemoScene, TheKeyboardWalkerWalksWithTheKeys) {
  engine::Transform* walker = Object("KeyboardWalker");
  const Vec3 start = walker->position();
  Play(std::move(engine::ScriptedInput()
                     .KeyDown(Now() + 1, engine::KeyCode::W)
                     .KeyUp(Now() + 60, engine::KeyCode::W)
                     .KeyDown(Now() + 70, engine::KeyCode::D)
                     .KeyUp(Now() + 130, engine::KeyCode::D)));
  Step(62);
  EXPECT_GT(walker->position().z - start.z, 1.0f);
  EXPECT_LT(std::abs(walker->position().x - start.x), 0.05f);
  const Vec3 mid = walker->position();
  Step(80);
  EXPECT_GT(walker->position().x - mid.x, 0.5f) << "turned on the spot, then walked right";
  EXPECT_LT(std::abs(walker->position().z - mid.z), 0.05f);
}

}  // namespace
}  // namespace characters_test
