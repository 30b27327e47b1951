#include "game/core/GameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/math/Color.h"
#include "game/core/Extend.h"

namespace ORLEQ::Manager {

bool GameManager::IsStateEqual(std::initializer_list<GameState> states) {
  return std::find(states.begin(), states.end(), state) != states.end();
}

void GameManager::Switch(GameState newState) {
  if (newState == state) return;
  Extend::Log(Extend::Colorful(fmt::format("游戏状态：切换{0}", GameStateName(newState)), engine::Color::magenta));
  if (const auto it = StateActionMap.find(newState); it != StateActionMap.end() && !it->second.Empty())
    it->second();
  if (!onStateChange.Empty()) onStateChange(newState);
  state = newState;
}

void GameManager::RegistStateAction(GameState forState, StateAction::CallbackType action) {
  if (!action) return;
  StateActionMap[forState] += std::move(action);
}

void GameManager::RemoveStateAction(GameState forState, const StateAction::CallbackType& action) {
  if (const auto it = StateActionMap.find(forState); it != StateActionMap.end()) it->second -= action;
}

void GameManager::RegistOnStateChangeAction(StateChangeAction::CallbackType action) {
  if (!action) return;
  action(state);
  onStateChange += std::move(action);
}

void GameManager::RemoveOnStateChangeAction(const StateChangeAction::CallbackType& action) {
  if (IsApplicationOut()) return;
  onStateChange -= action;
}

}  // namespace ORLEQ::Manager
