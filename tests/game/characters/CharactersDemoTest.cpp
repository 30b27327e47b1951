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

// Plays the shipped demo scene frame by frame and compares where its objects end up. Apart from
// this camera check and the patrol, which runs by itself, the tests build a ScriptedInput whose
// frames are offsets from Now(), hand it to Play() and then step past the last event. World points
// become pointer positions through ScreenOf(), so the clicks and drags depend on the scene's
// camera. Step counts and script frames belong together: changing one means checking the other.
TEST_F(CharactersDemoScene, TheCameraSeesTheWholeGround) {
  for (const char* name : {"Ground", "FarGround", "Ledge"}) {
    engine::Transform* box = Object(name);
    const Vec3 half = box->lossyScale() * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of corner pick the sign on x, y and z. Corner 5, binary 101, gives +x, -y,
      // +z. The half sizes are applied along the world axes, so this holds for boxes that are not
      // rotated.
      const Vec3 p = box->position() + Vec3((corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                                            (corner & 4) ? half.z : -half.z);
      const engine::Vec2 s = ScreenOf(p);
      EXPECT_TRUE(s.x >= 0 && s.x <= 1080 && s.y >= 0 && s.y <= 1920) << name << " corner " << corner;
    }
  }
}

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
  // Stops on arrival or after 900 frames. The check after it tells the two apart.
  for (int i = 0; i < 900 && Flat(mover->transform()->position(), target) > 0.05f; ++i) Step();
  EXPECT_LT(Flat(mover->transform()->position(), target), 0.05f) << mover->transform()->position().z;
  // An assert and not an expect, because states[0] is read next and must exist.
  ASSERT_GE(states.size(), 3u);
  EXPECT_EQ(states[0], AIState::Walk);
  EXPECT_NE(std::find(states.begin(), states.end(), AIState::Jump), states.end());
  // The loop above ends within 0.05 of the target, when the character may still be walking. These
  // frames let it settle into Idle.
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
  // At most 3600 frames. The loop ends at the fourth visit, which is enough to see the route start
  // over.
  for (int frame = 0; frame < 60 * 60 && visits.size() < 4; ++frame) {
    Step();
    const int i = patrol->CurrentIndex();
    // The test for a negative index comes first because i is used as a subscript further on.
    // Comparing with the last visit records a point once, however many frames the character waits
    // there.
    if (i >= 0 && ai->Reach() && (visits.empty() || visits.back() != i) &&
        Flat(ai->transform()->position(), points[static_cast<std::size_t>(i)]) < 0.05f)
      visits.push_back(i);
  }
  // The second 0 shows that the patrol returns to its first point after the last one.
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
  // The stick is held from Now() + 2 to Now() + 122, which is 120 frames, and 125 steps carry on
  // just past the release.
  Step(125);
  const Vec3 moved = walker->position() - start;
  EXPECT_GT(moved.x, 3.0f);
  // The finger moved along x alone, so the walker must hardly drift in z.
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
  // Stops between the release of W at 60 and the press of D at 70, so the position saved below
  // holds the forward walk and nothing of the sideways one.
  Step(62);
  EXPECT_GT(walker->position().z - start.z, 1.0f);
  EXPECT_LT(std::abs(walker->position().x - start.x), 0.05f);
  const Vec3 mid = walker->position();
  // 62 + 80 = 142 frames, past the release of D at 130.
  Step(80);
  EXPECT_GT(walker->position().x - mid.x, 0.5f) << "turned on the spot, then walked right";
  EXPECT_LT(std::abs(walker->position().z - mid.z), 0.05f);
}

TEST_F(CharactersDemoScene, TheCrateFollowsTheDraggingFingerAndLandsOnTheGround) {
  engine::Transform* crate = Object("Crate");
  const Vec3 start = crate->position();
  const engine::Vec2 from = ScreenOf(start);
  const engine::Vec2 to = ScreenOf({1, 1, 2});
  engine::ScriptedInput script;
  script.PointerDown(Now() + 1, from.x, from.y);
  // Forty even moves on frames 2 to 41 after Now(): i = 20 is halfway and i = 40 lands exactly on
  // the end point. The crate gets a path to follow instead of a single leap.
  for (int i = 1; i <= 40; ++i)
    script.PointerMove(Now() + 1 + i, from.x + (to.x - from.x) * i / 40, from.y + (to.y - from.y) * i / 40);
  script.PointerUp(Now() + 100);
  Play(std::move(script));
  // Frame 60 lies after the last move at 41 and before the release at 100, so the crate is checked
  // while held by a finger at rest.
  Step(60);
  EXPECT_NEAR(crate->position().y, start.y + 1.0f, 1e-4f) << "lifted while held";
  EXPECT_GT(crate->position().x, start.x + 3.0f);
  EXPECT_GT(crate->position().z, start.z + 1.5f);
  // 40 frames beyond the release, time for the crate to come down.
  Step(80);
  const Vec3 landed = crate->position();
  EXPECT_NEAR(landed.y, start.y, 1e-4f) << "back on the ground";
  Step(30);
  // Exact equality over 30 more frames: once landed, the crate must not creep or bounce.
  EXPECT_EQ(crate->position(), landed);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace characters_test
