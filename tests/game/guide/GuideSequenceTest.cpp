// The step sequence: which presenter runs a step, the resume and pause callbacks between window and
// world steps, steps controlled by their target, the stored index, skipped broken steps, and
// resuming across restarts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/PlayerPrefsHelp.h"
#include "game/guide/Guide3DSystem.h"
#include "tests/game/guide/GuideTest.h"

namespace guide_test {
namespace {

using ORLEQ::Manager::Guide3DSystem;
using ORLEQ::Manager::GuideManager;

// Adds a journal of the manager's callbacks, in the order they run, to the guide fixture. Journal
// has to be called after StartGuideScene and before the first Step, or the calls made when the
// first step begins are missed.
class GuideSequenceTest : public GuideTest {
protected:
  // Journals the manager's callbacks as "UIResume", "UIPause", "3DResume", "3DPause", "Finish".
  void Journal(GuideManager* manager) {
    manager->RegistOnGuideUIResumeAction([this] { calls.push_back("UIResume"); });
    manager->RegistOnGuideUIPauseAction([this] { calls.push_back("UIPause"); });
    manager->RegistOnGuide3DResumeAction([this] { calls.push_back("3DResume"); });
    manager->RegistOnGuide3DPauseAction([this] { calls.push_back("3DPause"); });
    manager->RegistOnGuideFinishAction([this] { calls.push_back("Finish"); });
  }
  // Presses at the screen centre on the next frame, and lets the 0.3 s delay pass.
  void PressAndWait() {
    SetInput(engine::ScriptedInput()
                 .PointerDown(runtime_->frameCount() + 1, 700, 1300)
                 .PointerUp(runtime_->frameCount() + 2));
    // The press falls on the first frame and the delay takes 18 more at 60 a second, so 20 frames
    // also reach the start of the next step.
    Step(20);
  }
  // The cast drops any fraction of a frame: 1.5 s gives 90 frames.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f)); }
  bool WindowShown() { return Panel()->gameObject()->activeSelf(); }
  int Stored() { return PlayerPrefsHelp::GetInt(GuideManager::GuideIndexKey, -1); }

  std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

TEST_F(GuideSequenceTest, WindowWindowWorldHidesTheWindowOnlyWhenTheWorldStepComes) {
  WindowTarget("A", {540, 400}, {200, 100});
  WindowTarget("B", {540, 800}, {200, 100});
  engine::GameObject* car = Player({0, 0, -10});
  WorldTarget("Gate", {0, 0, 0});
  WriteGuide({WindowStep("A"), WindowStep("B"), WorldStep("Gate", "1.5")});
  GuideManager* manager = StartGuideScene();
  Journal(manager);

  Step(2);
  EXPECT_TRUE(Panel()->RigidControl()->enabled()) << "the first window step is presented";
  EXPECT_EQ(calls, Calls{}) << "no resume call for a first window step without controlling target";
  PressAndWait();
  EXPECT_EQ(Stored(), 1);
  EXPECT_EQ(calls, Calls{});
  PressAndWait();
  EXPECT_EQ(Stored(), 2);
  // The order counts: the world presenter resumes before the window is paused.
  EXPECT_EQ(calls, (Calls{"3DResume", "UIPause"}));
  EXPECT_FALSE(WindowShown());
  ASSERT_NE(Guide3DSystem::Instance().Arrow3D(), nullptr);
  EXPECT_TRUE(Guide3DSystem::Instance().Arrow3D()->activeSelf());

  car->transform()->SetPosition({0, 0, -1.6f});
  Step(2);
  EXPECT_EQ(Stored(), 2) << "1.6 away is not within 1.5";
  // The reach is inclusive, so exactly 1.5 away ends the step while 1.6 did not.
  car->transform()->SetPosition({0, 0, -1.5f});
  Step(1);
  EXPECT_EQ(Stored(), 3) << "stored the moment the step finished";
  // Finishing adds one entry and no pause for the world presenter.
  EXPECT_EQ(calls, (Calls{"3DResume", "UIPause", "Finish"}));
  EXPECT_FALSE(Guide3DSystem::Instance().Arrow3D()) << "the arrows go when the tutorial finishes";
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(GuideSequenceTest, AWindowStepAfterANoneStepShowsTheWindowAgain) {
  WindowTarget("A", {540, 400}, {200, 100});
  WindowTarget("B", {540, 800}, {200, 100});
  engine::GameObject* car = Player({0, 0, 0});
  WorldTarget("Spot", {0, 0, 0});
  // The middle step is written with type 0, the None type, and a reach of 1.
  WriteGuide({WindowStep("A"), WorldStep("Spot", "1", "0", "0"), WindowStep("B")});
  GuideManager* manager = StartGuideScene();
  Journal(manager);
  Step(2);
  // The car starts on the spot, so it is moved 5 away before the press; otherwise the None step
  // would end as soon as it came and could not be seen running.
  car->transform()->SetPosition({0, 0, 5});
  PressAndWait();
  EXPECT_EQ(calls, (Calls{"3DResume", "UIPause"})) << "a None step runs in the world presenter";
  EXPECT_FALSE(WindowShown());
  car->transform()->SetPosition({0, 0, 0});
  // Time for the reach check and for the delay before window B is presented.
  Step(60);
  EXPECT_EQ(Stored(), 2);
  EXPECT_EQ(calls, (Calls{"3DResume", "UIPause", "UIResume", "3DPause"}));
  EXPECT_TRUE(WindowShown()) << "the None step was remembered as a world step";
  EXPECT_TRUE(Panel()->RigidControl()->enabled());
}

TEST_F(GuideSequenceTest, AWorldStepAfterAWorldStepRunsNoCallback) {
  engine::GameObject* car = Player({0, 0, 0});
  WorldTarget("One", {0, 0, 0});
  WorldTarget("Two", {0, 0, 10});
  // The car starts within reach of the first target and 10 away from the second, so the first step
  // ends unaided and the second waits for the move.
  WriteGuide({WorldStep("One", "1"), WorldStep("Two", "1")});
  GuideManager* manager = StartGuideScene();
  Journal(manager);
  Step(3);
  EXPECT_EQ(Stored(), 1);
  car->transform()->SetPosition({0, 0, 10});
  Step(60);
  EXPECT_EQ(Stored(), 2);
  // Neither the first world step nor the change to the second resumes or pauses a presenter.
  EXPECT_EQ(calls, Calls{"Finish"});
}

TEST_F(GuideSequenceTest, AControllingTargetHoldsItsStepUntilUnlockedAndEndsItWhenFinished) {
  engine::GameObject* button = WindowTarget("Pave", {540, 400}, {200, 100});
  auto* guide = button->AddComponent<SwitchGuide>();
  // SwitchGuide is unlocked by default, so the lock must be set before the guide starts.
  guide->unlock = false;
  WriteGuide({WindowStep("Pave", "1", "Hold", "1", "1")});
  GuideManager* manager = StartGuideScene();
  Journal(manager);
  Step(5);
  EXPECT_EQ(calls, (Calls{"UIPause", "3DPause"})) << "both presenters wait for the unlock";
  // Five frames must give at least four checks, which leaves one frame for the step to begin.
  EXPECT_GE(guide->unlockChecks, 4) << "checked once per frame";
  EXPECT_FALSE(Panel()->RigidControl()->enabled());
  guide->unlock = true;
  Step(2);
  EXPECT_EQ(calls, (Calls{"UIPause", "3DPause", "UIResume"}));
  EXPECT_EQ(manager->CurrentIGuide(), guide);
  PressAndWait();
  EXPECT_EQ(Stored(), -1) << "a press does not end a controlled step";
  // The finish condition is read on the next frame and the index is stored in that same frame,
  // with no press.
  guide->finish = true;
  Step(1);
  EXPECT_EQ(Stored(), 1);
  // Cleared when the step ends, so the manager no longer holds the finished target.
  EXPECT_EQ(manager->CurrentIGuide(), nullptr);
}

TEST_F(GuideSequenceTest, AStepWithoutItsTargetOrItsIGuideIsSkippedWithOneErrorLine) {
  WindowTarget("Plain", {540, 400}, {200, 100});
  WindowTarget("B", {540, 800}, {200, 100});
  // The first step names an object that does not exist; the second names one that exists and is
  // marked as controlled but carries no IGuide.
  WriteGuide({WindowStep("Gone"), WindowStep("Plain", "0", "", "0", "1"), WindowStep("B")});
  GuideManager* manager = StartGuideScene();
  Step(20);
  EXPECT_EQ(ErrorCount(), 0) << "a missing target may still be placed: its step waits";
  EXPECT_EQ(manager->CurrentIndex(), 0);
  // Runs past the whole wait for the missing target. The step without an IGuide gets no such wait,
  // so both errors appear within the extra half second.
  StepSeconds(GuideManager::kTargetWaitSeconds + 0.5f);
  EXPECT_EQ(ErrorCount(), 2) << log_->Text();
  // The step index counts from 0 and the written ID from 1, so step 0 carries ID 1.
  EXPECT_TRUE(Logged("Guide step 0 (ID 1, UIWorld, target \"Gone\"): no active object has that name or path; skipped"));
  EXPECT_TRUE(Logged("Guide step 1 (ID 2, UIWorld, target \"Plain\"): the target has no IGuide"));
  EXPECT_EQ(manager->CurrentIndex(), 2);
  // Skipped steps advance the stored index as finished ones do, so a restart does not come back to
  // them.
  EXPECT_EQ(Stored(), 2);
  EXPECT_TRUE(Panel()->RigidControl()->enabled()) << "the step after them is presented";
}

TEST_F(GuideSequenceTest, ATargetMadeAfterTheFileWasReadIsFoundWhenItsStepComes) {
  WindowTarget("A", {540, 400}, {200, 100});
  WriteGuide({WindowStep("A"), WorldStep("LateGate", "1")});
  StartGuideScene();
  Player({0, 0, 0});
  Step(2);
  // Made after the file was read but before its step comes, 0.5 from the player and so already
  // within the reach of 1.
  WorldTarget("LateGate", {0, 0, 0.5f});
  PressAndWait();
  Step(3);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
  EXPECT_EQ(Stored(), 2);
}

TEST_F(GuideSequenceTest, AResumedStepWaitsForItsLevelObjectToBePlaced) {
  engine::GameObject* car = Player({0, 0, 0});
  WindowTarget("A", {540, 400}, {200, 100});
  WriteGuide({WindowStep("A"), WorldStep("Gate", "1"), WindowStep("A")});
  // Saved before the manager exists, so the guide starts at step 1 and window A is not shown
  // first.
  PlayerPrefsHelp::Save(GuideManager::GuideIndexKey, 1);
  GuideManager* manager = StartGuideScene();
  // Stays below the wait limit, so the missing gate is still being looked for when it appears.
  StepSeconds(2.0f);
  // Placed 5 away from the car, so the step can be presented without ending at once.
  WorldTarget("Gate", {0, 0, 5});
  Step(2);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
  EXPECT_EQ(manager->CurrentIndex(), 1) << "the resumed step is not lost";
  car->transform()->SetPosition({0, 0, 5});
  StepSeconds(1.5f);
  EXPECT_EQ(Stored(), 2) << "the step was presented and ended by the car";
}

TEST_F(GuideSequenceTest, AWindowStepWaitsForItsHiddenControlToBeShown) {
  engine::GameObject* window = WindowTarget("Upgrade", {540, 960}, {1080, 1920});
  engine::GameObject* button = WindowTarget("Car", {700, 1300}, {200, 100});
  // The true keeps the button's world place, so it stays at (700, 1300), the point PressAndWait
  // presses. That matters because this step shows the mask and the press has to meet the hit box.
  button->transform()->SetParent(window->transform(), true);
  // Hiding the window hides the button inside it, so the step's path leads to a control that is
  // not active.
  window->SetActive(false);
  WriteGuide({WindowStep("[UI]/Upgrade/Car", "1")});
  GuideManager* manager = StartGuideScene();
  StepSeconds(1.0f);
  EXPECT_FALSE(Panel()->RigidControl()->enabled());
  window->SetActive(true);
  Step(2);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
  EXPECT_TRUE(Panel()->RigidControl()->enabled());
  PressAndWait();
  EXPECT_EQ(manager->CurrentIndex(), 1);
}

TEST_F(GuideSequenceTest, DeleteGuideKeyForgetsTheProgress) {
  WindowTarget("A", {540, 400}, {200, 100});
  WriteGuide({WindowStep("A")});
  GuideManager* manager = StartGuideScene();
  Step(2);
  PressAndWait();
  EXPECT_EQ(Stored(), 1);
  manager->DeleteGuideKey();
  // The key itself is removed rather than set to 0, so the progress reads as never saved.
  EXPECT_FALSE(PlayerPrefsHelp::Exist(GuideManager::GuideIndexKey));
}

}  // namespace
}  // namespace guide_test
