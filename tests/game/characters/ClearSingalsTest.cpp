// Clearing triggers on state entry and exit: a trigger set too early or left over does not fire a
// transition later.
#include <gtest/gtest.h>

#include "engine/anim/AnimClasses.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/characters/SelfAnimClasses.h"
#include "tests/support/RuntimeTest.h"

namespace {

class ClearSingalsTest : public engine::test::RuntimeTest {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = RuntimeTest::Options();
    options.contentDir = PIXELWAY_TEST_DATA_DIR "/guide";
    return options;
  }
  void SetUp() override {
    engine::RegisterAnimClasses();
    RegisterSelfAnimClasses();
    RuntimeTest::SetUp();
  }
};

TEST_F(ClearSingalsTest, TriggersNamedForTheStateAreResetOnEntryAndOnExit) {
  auto* door = engine::GameObject::Create("Door")->AddComponent<engine::Animator>();
  door->SetRuntimeAnimatorController(engine::Resources::Load<engine::AnimatorController>("Anim/Door"));
  ASSERT_TRUE(door->isInitialized()) << log_->Text();

  // Both at once: entering Opening uses Open and clears the early Close.
  door->SetTrigger("Open");
  door->SetTrigger("Close");
  Step();
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Opening"));
  EXPECT_FALSE(door->GetBool("Close"));
  Step(3);
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Opening")) << "the early Close did not shut it";

  // An Open set while open is left over; leaving the state clears it.
  door->SetTrigger("Open");
  door->SetTrigger("Close");
  Step();
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Shut"));
  EXPECT_FALSE(door->GetBool("Open"));
  Step(3);
  EXPECT_TRUE(door->GetCurrentAnimatorStateInfo(0).IsName("Shut")) << "the left-over Open did not reopen it";
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
