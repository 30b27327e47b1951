// The characters' state machine: entries, once-callbacks, the debug line.

#include "game/characters/AIFSM.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/LogCaptureTest.h"

namespace characters_test {
namespace {

// Drives the state machine through switches and checks which registered callbacks run, in what
// order and how often. Callbacks write to a local list or counter by reference, so a test can
// compare the whole history after several switches, while the debug line is read from the captured
// log.
class AIFSMTest : public engine::test::LogCaptureTest {};

TEST_F(AIFSMTest, EntriesRunEveryTimeCallbacksThenOnceCallbacksOnlyOnce) {
  AIFSM fsm;
  std::vector<std::string> heard;
  fsm.RegistStateAction(AIState::Walk, [&] { heard.push_back("walk"); });
  fsm.RegistStateAction(
      AIState::Walk, [&] { heard.push_back("walk once"); }, true);
  // The callback asks for the current state while it runs, so "run Run" is heard only if the state
  // changes before the callbacks fire.
  fsm.RegistStateAction(AIState::Run, [&] { heard.push_back("run " + AIStateName(fsm.CurState())); });

  fsm.SwitchState(AIState::Idle);  // already there: nothing
  EXPECT_TRUE(heard.empty());
  fsm.SwitchState(AIState::Walk);
  fsm.SwitchState(AIState::Walk);
  fsm.SwitchState(AIState::Run);
  fsm.SwitchState(AIState::Walk);
  EXPECT_EQ(heard, (std::vector<std::string>{"walk", "walk once", "run Run", "walk"}));
  EXPECT_EQ(fsm.CurState(), AIState::Walk);
}

TEST_F(AIFSMTest, AOnceCallbackRegisteredDuringItsEntryWaitsForTheNext) {
  AIFSM fsm;
  int calls = 0;
  fsm.RegistStateAction(
      AIState::Jump,
      [&] {
        ++calls;
        // Registers into the state being entered, while its callbacks run. The first entry must
        // give 1, not 11; the second gives 1 + 10 = 11, because the outer callback is spent.
        fsm.RegistStateAction(
            AIState::Jump, [&] { calls += 10; }, true);
      },
      true);
  fsm.SwitchState(AIState::Jump);
  EXPECT_EQ(calls, 1);
  fsm.SwitchState(AIState::Idle);
  fsm.SwitchState(AIState::Jump);
  EXPECT_EQ(calls, 11);
}

TEST_F(AIFSMTest, DebugLogsEachSwitchInMagenta) {
  AIFSM fsm;
  fsm.SwitchState(AIState::Walk);
  EXPECT_TRUE(log_->Entries().empty());
  fsm.debug = true;
  fsm.SwitchState(AIState::Dead);
  EXPECT_TRUE(Logged("<color=#FF00FF>Walk切换到Dead</color>")) << log_->Text();
}

}  // namespace
}  // namespace characters_test
