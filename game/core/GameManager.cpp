/*
 * Brings the game up and runs its state changes. Awake prepares the frame rate, windows and screen
 * adaptation, and Start then begins loading resources; both stop early on a duplicate instance.
 * The current state lives in the runtime's storage, so the static readers need no instance, while
 * the registered callbacks belong to the instance.
 */
#include "game/core/GameManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/RectTransform.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "game/core/DeviceInfo.h"
#include "game/core/Extend.h"
#include "game/resources/ResourceCollection.h"
#include "game/ui/framework/UIManager.h"

namespace ORLEQ::Manager {

void GameManager::Awake() {
  MonoSingleton::Awake();
  // A duplicate going further would adapt the screen twice: the changes are relative, so controls
  // would end at 0.64 of their scale and 140 units lower. AdaptToScreen walks UIManager's list, so
  // it comes after Initialize.
  if (Existing() != this) return;  // a second copy, already on its way out
  engine::Application::SetTargetFrameRate(60);
  UIManager::Instance().Initialize();
  AdaptToScreen();
}

void GameManager::Start() {
  // A copy is destroyed only at the end of its frame and may reach Start before that.
  if (Existing() != this) return;
  ResourceCollection::Instance().Load();
}

void GameManager::AdaptToScreen() {
  const DeviceInfo::DeviceType device = DeviceInfo::CurrentDevice();
  if (device != DeviceInfo::DeviceType::iPad && device != DeviceInfo::DeviceType::Ads) return;
  Extend::Log(Extend::Colorful("UI进行适配屏幕", engine::Color::green));
  for (engine::RectTransform* rect : UIManager::Instance().MatchableColleation()) {
    rect->SetLocalScale(rect->localScale() * 0.8f);
    // Relative to the authored position: a control at y = 100 moves to y = 30.
    rect->SetAnchoredPosition(rect->anchoredPosition() - engine::Vec2{0.0f, 70.0f});
  }
}

bool GameManager::IsStateEqual(std::initializer_list<GameState> states) {
  return std::find(states.begin(), states.end(), State()) != states.end();
}

void GameManager::Switch(GameState newState) {
  if (newState == State()) return;
  // The line costs its text even where nothing listens (benchmarks): built only for a listener.
  if (engine::Log::HasSinks())
    Extend::Log(Extend::Colorful(fmt::format("游戏状态：切换{0}", GameStateName(newState)), engine::Color::magenta));
  // Looked up with find, so a state without actions gains no entry. An entry can also be empty,
  // because RemoveStateAction leaves it in the map after its last action goes.
  if (const auto it = StateActionMap.find(newState); it != StateActionMap.end() && !it->second.Empty()) it->second();
  if (!onStateChange.Empty()) onStateChange(newState);
  Kept().state = newState;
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
  // Called before it is added. During a switch this still passes the previous state, since Switch
  // stores the new one last.
  action(State());
  onStateChange += std::move(action);
}

void GameManager::RemoveOnStateChangeAction(const StateChangeAction::CallbackType& action) {
  if (IsApplicationOut()) return;
  onStateChange -= action;
}

}  // namespace ORLEQ::Manager
