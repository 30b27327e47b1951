#pragma once
// AIFSM: a character's state and the callbacks run when it enters a state — every time, or on the
// next entry only.

#include <map>

#include "engine/base/Delegate.h"
#include "game/characters/AIState.h"

class AIFSM {
public:
  using StateAction = engine::Delegate<void()>;

  AIFSM();

  AIState CurState() const { return state; }
  // Switching to the current state does nothing; otherwise the state changes, then the entry's
  // every-time callbacks run, then its once-callbacks, which are then dropped.
  void SwitchState(AIState targetState);
  void RegistStateAction(AIState state, StateAction::CallbackType action, bool once = false);

  bool debug = false;

private:
  AIState state = AIState::Idle;
  std::map<AIState, StateAction> stateActionMap;
  std::map<AIState, StateAction> onceActionMap;
};
