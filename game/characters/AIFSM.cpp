/*
 * Keeps two callback lists per state, and SwitchState() runs those of the state being entered.
 */
#include "game/characters/AIFSM.h"

#include <fmt/format.h>

#include "game/core/Extend.h"

AIFSM::AIFSM() {
  // Counting through the states relies on the enumerators from Idle to Dead being consecutive.
  for (int s = static_cast<int>(AIState::Idle); s <= static_cast<int>(AIState::Dead); ++s) {
    stateActionMap.try_emplace(static_cast<AIState>(s));
    onceActionMap.try_emplace(static_cast<AIState>(s));
  }
}

void AIFSM::SwitchState(AIState targetState) {
  if (targetState == state) return;
  if (debug)
    Extend::Log(Extend::Colorful(fmt::format("{0}切换到{1}", AIStateName(state), AIStateName(targetState)),
                                 engine::Color::magenta));
  // Stored before the callbacks run, so CurState() inside them already gives the new state.
  state = targetState;
  stateActionMap[targetState]();
  // Taken out before the call, so that a callback registering a new once-callback keeps it.
  const StateAction once = std::move(onceActionMap[targetState]);
  onceActionMap[targetState] = StateAction();
  once();
}

void AIFSM::RegistStateAction(AIState state, StateAction::CallbackType action, bool once) {
  (once ? onceActionMap : stateActionMap)[state] += std::move(action);
}
