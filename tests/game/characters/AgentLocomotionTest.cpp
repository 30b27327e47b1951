// Locomotion: the speed blend's thresholds, link traversal (jump arcs, climbs, a jump whose
// animation never plays, a climb begun from the top), recycling and bad set-ups.

#include "game/characters/AgentLocomotion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/AnimatorController.h"
#include "game/characters/TestAI2.h"
#include "tests/game/characters/CharacterWorld.h"

namespace characters_test {
namespace {

using engine::Vec3;

// Lets a test drive the speed blend directly.
class BlendProbe : public TestAI2 {
public:
  using AgentLocomotion::SpeedBlend;
};

// Each test lays its ground and links first, then builds the mesh, then places the character,
// since the mesh is made from what exists at that moment. Progress is checked by stepping frames
// until a condition holds, with a frame limit so that a stuck character fails instead of hanging.
class AgentLocomotionTest : public CharacterWorld {};

TEST_F(AgentLocomotionTest, TheSpeedBlendCountsTheSumOfWalkAndRunSpeedAsRunning) {
  Ground(-5, 5, -5, 5);
  BuildNavMesh();
  auto* ai = Character<BlendProbe>({0, 0, 0});
  struct Case {
    float speed;
    AIState state;
  };
  // Both borders are tried from either side: 0.1 still idles and 0.1001 walks, 5.5 still walks and
  // 5.5001 runs. The upper speed of each band belongs to that band.
  for (const Case c : {Case{0.0f, AIState::Idle}, Case{0.1f, AIState::Idle}, Case{0.1001f, AIState::Walk},
                       Case{4.0f, AIState::Walk}, Case{5.5f, AIState::Walk}, Case{5.5001f, AIState::Run}}) {
    ai->SpeedBlend(c.speed);
    EXPECT_EQ(ai->fsm().CurState(), c.state) << c.speed;
  }
}

TEST_F(AgentLocomotionTest, ReachIsFalseWhileThePathIsPending) {
  Ground(-5, 5, -5, 5);
  BuildNavMesh();
  auto* ai = Character<TestAI2>({0, 0, 0});
  Step(2);
  EXPECT_TRUE(ai->Reach());
  ASSERT_TRUE(ai->SetDestination({3, 0, 3}));
  // No frame has run since Reach() was true, so the character still stands where it had arrived.
  // Only the pending path can make the answer false here.
  EXPECT_FALSE(ai->Reach());
  Step();
  EXPECT_FALSE(ai->Reach());
  EXPECT_GE(StepUntil([&] { return ai->Reach(); }, 300), 0);
  EXPECT_LT(Flat(ai->transform()->position(), {3, 0, 3}), 0.02f);
}

TEST_F(AgentLocomotionTest, AJumpLinkIsCrossedOnAnArcAndLandsOnItsEnd) {
  Ground(-6, 0, -3, 3);
  Ground(2, 8, -3, 3);
  // The gap runs from x = 0 to x = 2; each link end lies 0.3 inside its ground box, so both ends
  // have mesh beneath them.
  Link({-0.3f, 0, 0}, {2.3f, 0, 0}, engine::OffMeshLinkType::LinkTypeJumpAcross);
  BuildNavMesh();
  auto* ai = Character<TestAI2>({-4, 0, 0});
  std::vector<AIState> states;
  for (AIState s : {AIState::Walk, AIState::Jump, AIState::Idle})
    ai->fsm().RegistStateAction(s, [&states, s] { states.push_back(s); });
  Step();
  ai->SetDestination({5, 0, 0});
  float highest = 0.0f;
  ASSERT_GE(StepUntil(
                [&] {
                  // The condition is evaluated before each step, which makes it a sampler too: it
                  // keeps the greatest height seen on the way, for the arc check below.
                  highest = std::max(highest, ai->transform()->position().y);
                  return ai->fsm().CurState() == AIState::Idle && Flat(ai->transform()->position(), {5, 0, 0}) < 0.02f;
                },
                900),
            0);
  // Idle is recorded as well, yet the list starts with Walk: standing in Idle from the outset is
  // not an entry.
  EXPECT_EQ(states, (std::vector<AIState>{AIState::Walk, AIState::Jump, AIState::Walk, AIState::Idle}));
  EXPECT_GT(highest, 0.3f);
  EXPECT_LE(highest, 0.5f);
}

TEST_F(AgentLocomotionTest, AJumpWhoseAnimationNeverPlaysNeitherMovesNorEnds) {
  Ground(-6, 0, -3, 3);
  Ground(2, 8, -3, 3);
  Link({-0.3f, 0, 0}, {2.3f, 0, 0}, engine::OffMeshLinkType::LinkTypeJumpAcross);
  BuildNavMesh();
  // A controller with the parameters but no "Jump" state.
  engine::AnimatorController controller;
  // The animator gets a pointer to this local controller, so it has to stay in scope for as long
  // as the test steps frames.
  controller.SetName("NoJump");
  for (const char* p : {"Speed", "Jump", "Climb", "ClimbToTop"}) {
    engine::AnimatorControllerParameter parameter;
    parameter.name = p;
    parameter.type = std::string(p) == "Speed" ? "Float" : std::string(p) == "Jump" ? "Trigger" : "Bool";
    controller.parameters.push_back(parameter);
  }
  controller.layers.resize(1);
  controller.layers[0].name = "Base";
  controller.layers[0].states.resize(1);
  controller.layers[0].states[0].name = "Locomotion";
  auto* ai = Character<TestAI2>({-4, 0, 0});
  ai->Render()->GetComponent<engine::Animator>()->SetRuntimeAnimatorController(&controller);
  Step();
  ai->SetDestination({5, 0, 0});
  ASSERT_GE(StepUntil([&] { return ai->fsm().CurState() == AIState::Jump; }, 600), 0);
  const Vec3 at = ai->transform()->position();
  Step(300);
  EXPECT_EQ(ai->fsm().CurState(), AIState::Jump);
  EXPECT_EQ(ai->LocoState(), "Locomotion_Jump");
  // Compared exactly, not within a tolerance: over 300 frames of waiting for the animation the
  // character may not drift at all.
  EXPECT_EQ(ai->transform()->position(), at);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(AgentLocomotionTest, AClimbBegunFromTheTopJumpsDownAndOneFromBelowClimbs) {
  Ground(-6, 6, -6, 0);
  Ground(-6, 6, 0, 6, 1.2f);  // a ledge 1.2 high
  // The link starts on the low ground and ends on the ledge. The character begins on the ledge, so
  // its first crossing runs from end to start.
  Link({0, 0, -0.6f}, {0, 1.2f, 0.5f}, engine::OffMeshLinkType::LinkTypeManual);
  BuildNavMesh();
  auto* ai = Character<TestAI2>({0, 1.2f, 3});
  std::vector<AIState> states;
  for (AIState s : {AIState::Climb, AIState::Jump})
    ai->fsm().RegistStateAction(s, [&states, s] { states.push_back(s); });
  Step();
  ai->SetDestination({0, 0, -3});
  ASSERT_GE(StepUntil([&] { return Flat(ai->transform()->position(), {0, 0, -3}) < 0.02f; }, 900), 0);
  // Going down also enters Climb first; the direction is sorted out after that entry and the state
  // then changes to Jump.
  EXPECT_EQ(states, (std::vector<AIState>{AIState::Climb, AIState::Jump}));
  EXPECT_NEAR(ai->transform()->position().y, 0.0f, 0.1f);

  // The callbacks stay registered and keep appending, so the list is emptied before the way back
  // up.
  states.clear();
  float lowest = 10.0f;
  ai->SetDestination({0, 1.2f, 3});
  ASSERT_GE(StepUntil(
                [&] {
                  // Heights count only while climbing. The start value of 10 lies above everything
                  // in this world, so the first climbing frame replaces it.
                  if (ai->fsm().CurState() == AIState::Climb) lowest = std::min(lowest, ai->transform()->position().y);
                  return Flat(ai->transform()->position(), {0, 1.2f, 3}) < 0.02f;
                },
                900),
            0);
  EXPECT_EQ(states, (std::vector<AIState>{AIState::Climb}));
  EXPECT_NEAR(ai->transform()->position().y, 1.2f, 0.1f);
  EXPECT_GT(lowest, -0.01f) << "the pull-up starts where the climb does";
}

TEST_F(AgentLocomotionTest, DisablingRecyclesToIdleAndDeathEndsTheLoop) {
  Ground(-5, 5, -5, 5);
  BuildNavMesh();
  auto* ai = Character<TestAI2>({-3, 0, 0});
  Step();
  ai->SetDestination({3, 0, 0});
  // The goal is 6 units away at speed 3, about two seconds of travel, so 20 frames leave the
  // character well on its way.
  Step(20);
  EXPECT_EQ(ai->fsm().CurState(), AIState::Walk);
  EXPECT_EQ(ai->LocoState(), "Locomotion_Move");
  ai->SetEnabled(false);
  // Checked without a step in between: the reset happens inside SetEnabled itself, not on the next
  // frame.
  EXPECT_EQ(ai->fsm().CurState(), AIState::Idle);
  EXPECT_EQ(ai->LocoState(), "Locomotion_Stand");
  ai->SetEnabled(true);
  Step(5);
  // No new destination was set; the walk resumes towards the old one.
  EXPECT_EQ(ai->fsm().CurState(), AIState::Walk);

  // Dead ends the loop: nothing walks the state back.
  ai->fsm().SwitchState(AIState::Dead);
  // Death stops the state loop but not the agent, which still travels to its goal. Arriving would
  // normally switch to Idle, so this is the moment to see that Dead holds.
  ASSERT_GE(StepUntil([&] { return ai->Reach(); }, 300), 0);
  Step(5);
  EXPECT_EQ(ai->fsm().CurState(), AIState::Dead);
  EXPECT_EQ(ai->LocoState(), "Locomotion_Move") << "no task ran after the one death ended";
  ai->SetEnabled(false);
  EXPECT_EQ(ai->fsm().CurState(), AIState::Idle);
}

TEST_F(AgentLocomotionTest, ACharacterWithoutItsModelIsOneErrorAndStandsStill) {
  Ground(-5, 5, -5, 5);
  BuildNavMesh();
  // The last argument leaves out the "Render" child. The error is logged while the character wakes
  // inside this call, and switching it off and on later must not log it again.
  auto* ai = Character<TestAI2>({0, 0, 0}, 3.0f, false);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("Hero: a character needs a NavMeshAgent, a child \"Render\" and an animator under it"));
  Step(10);
  ai->SetEnabled(false);
  ai->SetEnabled(true);
  Step(10);
  EXPECT_EQ(ErrorCount(), 1);
}

}  // namespace
}  // namespace characters_test
