// The keyboard: camera-relative movement sums, configurable keys, jumping, and the walker that
// turns on the spot before it walks.

#include "game/input/InputSystem.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/input/Cursor.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/input/MoveBehaviour.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace input_test {
namespace {

using engine::KeyCode;
using engine::Vec3;

// Listens to the input system's move and jump actions, so a test can compare what listeners
// receive with the scripted keys.
class KeyboardTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    input_ = InputSystem::Instance();
    input_->RegistMoveAction([this](Vec3 v) { moves_.push_back(v); });
    input_->RegistJumpAction([this] { ++jumps_; });
  }
  void Play(engine::ScriptedInput input) {
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
  }
  int Next() const { return runtime_->frameCount() + 1; }
  // The pitch of 30 degrees matters: the expected directions are horizontal, so the camera's tilt
  // must not leak into the movement.
  void Camera(float yaw) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<engine::Camera>();
    go->transform()->SetLocalEulerAngles({30, yaw, 0});
  }

  InputSystem* input_ = nullptr;
  std::vector<Vec3> moves_;
  int jumps_ = 0;
};

TEST_F(KeyboardTest, HeldKeysSumUnnormalisedAndTurnWithTheCamera) {
  Camera(90);
  struct Case {
    std::vector<KeyCode> keys;
    Vec3 expected;  // for a camera turned 90 degrees: forward is +x
  };
  // With the camera turned 90 degrees, forward is +x and right is -z. W and D together give (1, 0,
  // 0) + (0, 0, -1) = (1, 0, -1), which keeps its length of about 1.41, and opposite keys cancel
  // to zero.
  const Case cases[] = {
      {{}, {0, 0, 0}},
      {{KeyCode::W}, {1, 0, 0}},
      {{KeyCode::W, KeyCode::D}, {1, 0, -1}},
      {{KeyCode::A, KeyCode::D}, {0, 0, 0}},
      {{KeyCode::S, KeyCode::A}, {-1, 0, 1}},
  };
  for (const Case& c : cases) {
    engine::ScriptedInput script;
    for (KeyCode k : c.keys) script.KeyDown(Next(), k).KeyUp(Next() + 2, k);
    Play(std::move(script));
    Step();
    // The press frame is discarded, so the value checked comes from the second frame, in which the
    // keys are simply held.
    moves_.clear();
    Step();
    ASSERT_FALSE(moves_.empty());
    EXPECT_NEAR(glm::length(moves_.back() - c.expected), 0.0f, 1e-5f) << c.keys.size();
    EXPECT_EQ(input_->moveDir, moves_.back());
    // The first of these steps releases the keys, so that the next case starts with none held.
    Step(2);
  }
}

TEST_F(KeyboardTest, KeysAreConfigurableAndJumpFiresOncePerPress) {
  input_->MoveForward = KeyCode::UpArrow;
  input_->Jump = KeyCode::J;
  Play(std::move(engine::ScriptedInput()
                     .KeyDown(Next(), KeyCode::UpArrow)
                     .KeyDown(Next(), KeyCode::W)
                     .KeyPress(Next(), KeyCode::Space)
                     .KeyDown(Next() + 1, KeyCode::J)
                     .KeyDown(Next() + 1, KeyCode::LeftAlt)));
  Step();
  // Space was pressed in this frame, but Jump is now bound to J.
  EXPECT_EQ(jumps_, 0);
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Locked);
  moves_.clear();
  Step(10);
  EXPECT_EQ(jumps_, 1) << "held, not pressed again";
  // LeftAlt went down in the second frame and is still held, which frees the cursor from its lock.
  EXPECT_EQ(engine::Cursor::lockState(), engine::CursorLockMode::Confined);
  // Had W still counted, the two keys would have summed to (0, 0, 2).
  EXPECT_EQ(moves_.back(), Vec3(0, 0, 1)) << "W is no longer a walking key";
}

TEST_F(KeyboardTest, TheWalkerTurnsOnTheSpotBeforeWalkingAndRunsWithShift) {
  engine::GameObject* walker = engine::GameObject::Create("Walker");
  engine::Instantiate(engine::Resources::LoadTemplate("Demo/Characters/Body"), walker->transform());
  auto* move = walker->AddComponent<MoveBehaviour>();
  move->speed = 2.0f;
  // Backwards: it faces +z and must turn round first.
  Play(std::move(engine::ScriptedInput().KeyDown(Next(), KeyCode::S).KeyUp(Next() + 2, KeyCode::S)));
  Step(3);
  EXPECT_LT(glm::length(walker->transform()->position()), 1e-4f) << "more than 50 degrees away: turn only";
  // Below 0.99 means that the walker has turned by more than about 8 degrees, although it has not
  // moved.
  EXPECT_LT(walker->transform()->forward().z, 0.99f);

  Play(std::move(engine::ScriptedInput().KeyDown(Next(), KeyCode::W).KeyUp(Next() + 150, KeyCode::W)));
  // The first 60 frames leave time to turn back to +z and get up to speed, so that only steady
  // walking is measured. W stays down until step 151.
  Step(60);
  const float z0 = walker->transform()->position().z;
  Step(60);  // one second
  EXPECT_NEAR(walker->transform()->position().z - z0, 2.0f, 0.05f);
  EXPECT_GT(walker->GetComponentInChildren<engine::Animator>()->GetFloat("Speed"), 0.45f);

  // The new script replaces the old input source, so W has to be pressed again in it.
  Play(std::move(engine::ScriptedInput().KeyDown(Next(), KeyCode::W).KeyDown(Next(), KeyCode::LeftShift)));
  Step(20);
  const float z1 = walker->transform()->position().z;
  Step(60);
  // Shift doubles the speed of 2, giving 4 units in one second. The animator's Speed value goes
  // from about one half for walking to about one for running.
  EXPECT_NEAR(walker->transform()->position().z - z1, 4.0f, 0.1f);
  EXPECT_GT(walker->GetComponentInChildren<engine::Animator>()->GetFloat("Speed"), 0.95f);
  EXPECT_FLOAT_EQ(move->Speed(), 4.0f);
}

}  // namespace
}  // namespace input_test
