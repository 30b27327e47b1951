#pragma once
// GameManager: the game-state machine. Holds the one current GameState and, on each switch, runs
// the actions registered for the new state and then the change listeners, storing the new state
// only after both, so that every callback still reads the previous one.

#include <initializer_list>
#include <map>

#include "engine/base/Delegate.h"
#include "engine/core/RuntimeState.h"
#include "game/core/GameState.h"
#include "game/core/MonoSingleton.h"

namespace ORLEQ::Manager {

class GameManager : public MonoSingleton<GameManager> {
public:
  using StateAction = engine::Delegate<void()>;
  using StateChangeAction = engine::Delegate<void(GameState)>;

  // The current state; readable without the instance.
  static GameState State() { return Kept().state; }
  // True when the current state is one of `states`; false for none.
  static bool IsStateEqual(std::initializer_list<GameState> states);

  // Changes the state (nothing at all when it is the current one).
  void Switch(GameState newState);
  // Adds `action` to the callbacks run on entering `forState`.
  void RegistStateAction(GameState forState, StateAction::CallbackType action);
  // Removes one occurrence of `action` from that state's callbacks.
  void RemoveStateAction(GameState forState, const StateAction::CallbackType& action);
  // Calls `action` at once with the current state, then on every change.
  void RegistOnStateChangeAction(StateChangeAction::CallbackType action);
  // Does nothing once the application is shutting down.
  void RemoveOnStateChangeAction(const StateChangeAction::CallbackType& action);

protected:
  // Start-up of the whole game: frame rate, windows, and their adaptation to the screen shape.
  void Awake() override;
  // The one start of the resource loading, whose completion brings up the first level.
  void Start() override;

private:
  // Tablet-shaped and advert-sized screens get their matchable controls shrunk and lowered.
  static void AdaptToScreen();

  // The runtime's: the next runtime starts from None.
  struct Current {
    GameState state = GameState::None;
  };
  static Current& Kept() { return engine::RuntimeState::Get<Current>(); }

  std::map<GameState, StateAction> StateActionMap;
  StateChangeAction onStateChange;
};

}  // namespace ORLEQ::Manager
