/*
 * Fixes the order of steps in GameManager::Switch: the actions registered for the target state run
 * first, then the change listeners, and only then is the new state stored. Callbacks write the
 * state they see into the fixture's journal, and Take() empties it between steps. The tests build
 * on that order to cover nested switches, a throwing callback, removal of callbacks and the end of
 * the application.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "game/core/GameManager.h"
#include "tests/game/core/FrameLoopTest.h"

namespace core_test {
namespace {

using ORLEQ::Manager::GameManager;

class GameManagerTest : public FrameLoopTest {
protected:
  void SetUp() override {
    FrameLoopTest::SetUp();
    // The manager is fetched only once the base fixture has set up the runtime and registered the
    // core classes.
    game_ = GameManager::Instance();
    // Creating it starts the window registry, which reports the missing UI root of this bare scene.
    log_->Clear();
  }

  // Journals "<label>:<state seen inside>".
  std::function<void()> Note(std::string label) {
    // The label is captured by value because the callback outlives this call. The state is read
    // when the callback runs, not when it is made.
    return [this, label] { journal_.push_back(label + ":" + GameStateName(GameManager::State())); };
  }

  GameManager* game_ = nullptr;
};

TEST_F(GameManagerTest, StateActionsRunBeforeChangeListenersAndBothSeeThePreviousState) {
  // It starts as true so that the later check fails if the action never runs, as well as if it
  // sees the new state.
  bool playingSeenInside = true;
  game_->RegistStateAction(GameState::Playing, Note("action1"));
  game_->RegistStateAction(GameState::Playing,
                           [&] { playingSeenInside = GameManager::IsStateEqual({GameState::Playing}); });
  game_->RegistStateAction(GameState::Playing, Note("action2"));
  game_->RegistStateAction(GameState::Fail, Note("fail"));
  game_->RegistOnStateChangeAction([this](GameState s) { journal_.push_back("change " + GameStateName(s)); });
  EXPECT_EQ(Take(), (Journal{"change None"})) << "called at once with the current state";

  game_->Switch(GameState::Playing);
  // The Fail action stays silent, since only the actions of the target state run.
  EXPECT_EQ(Take(), (Journal{"action1:None", "action2:None", "change Playing"}));
  EXPECT_FALSE(playingSeenInside);
  EXPECT_EQ(GameManager::State(), GameState::Playing);
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].level, engine::LogLevel::Info);
  EXPECT_EQ(log_->Entries()[0].text, "<color=#FF00FF>游戏状态：切换Playing</color>");

  game_->Switch(GameState::Playing);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(log_->Entries().size(), 1u) << "switching to the current state is silent";
}

struct NestedSwitchCase {
  const char* name;
  bool fromChangeListener;  // else from the Pause state action; either switches on to Complete
  Journal expected;
};

TEST_F(GameManagerTest, ASwitchInsideACallbackCompletesBeforeTheOuterOneStoresItsState) {
  // In the first case the inner switch runs in full between the Pause action and the Pause
  // listeners. In the second it starts within the listener, so "change Pause" comes first. In
  // both, "complete" still sees Ready, as the outer switch has stored nothing yet.
  const NestedSwitchCase cases[] = {
      {"from a state action", false, {"pause:Ready", "complete:Ready", "change Complete", "change Pause"}},
      {"from a change listener", true, {"pause:Ready", "change Pause", "complete:Ready", "change Complete"}},
  };
  for (const NestedSwitchCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameManager* game = GameManager::Instance();
    // Each case must start from Ready, and the case before it ended in Pause.
    game->Switch(GameState::Ready);
    auto switchOn = [game] { game->Switch(GameState::Complete); };
    // The callbacks are kept in named variables so that the same ones can be removed at the end of
    // the case.
    const GameManager::StateAction::CallbackType pauseAction = Note("pause");
    const GameManager::StateAction::CallbackType nested = switchOn;
    const GameManager::StateAction::CallbackType completeAction = Note("complete");
    const GameManager::StateChangeAction::CallbackType listener = [this, game, c](GameState s) {
      journal_.push_back("change " + GameStateName(s));
      if (c.fromChangeListener && s == GameState::Pause) game->Switch(GameState::Complete);
    };
    game->RegistStateAction(GameState::Pause, pauseAction);
    if (!c.fromChangeListener) game->RegistStateAction(GameState::Pause, nested);
    game->RegistStateAction(GameState::Complete, completeAction);
    game->RegistOnStateChangeAction(listener);
    // Registering the listener called it with the current state; that entry is thrown away so the
    // journal holds only the switch.
    Take();

    game->Switch(GameState::Pause);
    EXPECT_EQ(Take(), c.expected);
    // The inner switch had already stored Complete, and the outer one then overwrites it.
    EXPECT_EQ(GameManager::State(), GameState::Pause) << "the outer switch stores its state last";

    // The manager is shared by both cases, so callbacks left behind would add entries to the next
    // one. In the second case `nested` was never registered and its removal has nothing to take.
    game->RemoveStateAction(GameState::Pause, pauseAction);
    game->RemoveStateAction(GameState::Pause, nested);
    game->RemoveStateAction(GameState::Complete, completeAction);
    game->RemoveOnStateChangeAction(listener);
  }
}

TEST_F(GameManagerTest, AFailingCallbackLeavesTheSwitchAndKeepsThePreviousState) {
  game_->RegistStateAction(
      GameState::Fail, +[] { throw std::runtime_error("listener failed"); });
  game_->RegistStateAction(GameState::Fail, Note("after"));
  game_->RegistOnStateChangeAction([this](GameState s) { journal_.push_back("change " + GameStateName(s)); });
  Take();

  // The exception passes out of Switch to the caller, which skips the later action, the change
  // listeners and the storing of the state.
  EXPECT_THROW(game_->Switch(GameState::Fail), std::runtime_error);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(GameManager::State(), GameState::None);
}

TEST_F(GameManagerTest, RemovalTakesOneOccurrenceAndChangeRemovalStopsOnceTheApplicationIsOut) {
  const GameManager::StateAction::CallbackType action = Note("action");
  game_->RegistStateAction(GameState::Ready, action);
  game_->RegistStateAction(GameState::Ready, action);
  // The action was registered twice and one removal takes one entry, so the switch below journals
  // it once.
  game_->RemoveStateAction(GameState::Ready, action);
  game_->RemoveStateAction(GameState::Complete, action);  // no entry: nothing
  const GameManager::StateChangeAction::CallbackType listener = [this](GameState s) {
    journal_.push_back("change " + GameStateName(s));
  };
  game_->RegistOnStateChangeAction(listener);
  Take();

  game_->Switch(GameState::Ready);
  EXPECT_EQ(Take(), (Journal{"action:None", "change Ready"}));

  game_->SetEnabled(false);  // paused by hand: the application is not out
  game_->SetEnabled(true);
  EXPECT_FALSE(GameManager::IsApplicationOut());
  // Disabling the manager counts as the application being out only when the runtime is no longer
  // playing; the pause by hand above left the flag false.
  engine::Application::state().isPlaying = false;  // the runtime ending
  game_->SetEnabled(false);
  EXPECT_TRUE(GameManager::IsApplicationOut());
  // Once the application is out this removal does nothing, so the listener still hears the switch
  // to Playing.
  game_->RemoveOnStateChangeAction(listener);
  game_->Switch(GameState::Playing);
  EXPECT_EQ(Take(), (Journal{"change Playing"}));
}

TEST_F(GameManagerTest, IsStateEqualMatchesAnyListedState) {
  game_->Switch(GameState::Pause);
  EXPECT_TRUE(GameManager::IsStateEqual({GameState::Playing, GameState::Pause}));
  EXPECT_FALSE(GameManager::IsStateEqual({GameState::Playing, GameState::Ready}));
  // An empty list matches no state.
  EXPECT_FALSE(GameManager::IsStateEqual({}));
}

}  // namespace
}  // namespace core_test
