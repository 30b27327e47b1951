/*
 * Holds a list of actions, each with its callbacks, and fills in four of them at Start. A key
 * press goes through OnGUI, which turns the key into an action with GetSpecialAction and the
 * action into its callbacks with Find. Other callers take the list through GetActionMap; an action
 * first registered after that call is not in the list they hold.
 */
#include "game/ui/windows/SpecialActionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "game/core/Extend.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/PixelCurrencyManager.h"
#include "game/pixels/PixelContainer.h"

namespace ORLEQ::Manager {

void SpecialActionManager::Describe(engine::FieldVisitor& visitor) {
  MonoSingleton::Describe(visitor);
  engine::Field(visitor, "registKeyAction", registKeyAction);
  engine::Field(visitor, "keyBoardUse", keyBoardUse);
}

void SpecialActionManager::Start() {
  RegistSpecialAction(SpecialAction::GetMoney, [] { MoneyManager::Instance().Earn(1000); });
  RegistSpecialAction(SpecialAction::GetPixel, [] {
    // Without a container the action does nothing.
    if (PixelContainer* container = PixelCurrencyManager::Instance().Container()) container->AddPiece(20);
  });
  RegistSpecialAction(SpecialAction::NextLevel, [] {
    // Levels change only from the Ready state; during a run or a pause both level actions do
    // nothing.
    if (GameManager::State() == GameState::Ready) LevelManager::Instance().NextLevel();
  });
  RegistSpecialAction(SpecialAction::LastLevel, [] {
    if (GameManager::State() == GameState::Ready) LevelManager::Instance().LastLevel();
  });
}

// The pointer leads into the vector's storage. Registering a new action may move that storage, so
// use the result at once and do not keep it.
SpecialActionManager::Action* SpecialActionManager::Find(SpecialAction action) {
  const auto it = std::find_if(specialActionMap.begin(), specialActionMap.end(),
                               [action](const auto& entry) { return entry.first == action; });
  return it == specialActionMap.end() ? nullptr : &it->second;
}

void SpecialActionManager::RegistSpecialAction(SpecialAction action, Action::CallbackType callback) {
  if (Action* entry = Find(action)) {
    *entry += std::move(callback);
    return;
  }
  specialActionMap.emplace_back(action, Action{});
  specialActionMap.back().second += std::move(callback);
}

std::vector<std::pair<std::string, SpecialActionManager::Action>> SpecialActionManager::GetActionMap() const {
  std::vector<std::pair<std::string, Action>> pairs;
  for (const auto& [action, callback] : specialActionMap) pairs.emplace_back(SpecialActionName(action), callback);
  return pairs;
}

// The first entry for the key wins. The log line is written at this lookup, before the caller runs
// anything, so it appears even for an action that has no callbacks.
bool SpecialActionManager::GetSpecialAction(engine::KeyCode key, SpecialAction& action) const {
  for (const KeyboardActionMap& map : registKeyAction) {
    if (map.key != key) continue;
    Extend::Log(
        Extend::Colorful(fmt::format("运行{0}事件", SpecialActionName(map.specialAction)), engine::Color::green));
    action = map.specialAction;
    return true;
  }
  action = SpecialAction::None;
  return false;
}

void SpecialActionManager::OnGUI() {
  if (keyBoardUse || !engine::Input::anyKeyDown()) return;
  // Each shortcut key that went down this frame, once, in the order of the list.
  std::vector<engine::KeyCode>& seen = seenKeys;
  // Clearing leaves the capacity in place for the next key press.
  seen.clear();
  for (const KeyboardActionMap& map : registKeyAction) {
    // Two entries for one key run one action: if a key is listed for GetMoney and then for
    // GetPixel, a press runs GetMoney alone. The key is noted before its state is tested, so a
    // repeated entry is skipped whether or not the key is down.
    if (std::find(seen.begin(), seen.end(), map.key) != seen.end()) continue;
    seen.push_back(map.key);
    if (!engine::Input::GetKeyDown(map.key)) continue;
    SpecialAction action = SpecialAction::None;
    if (!GetSpecialAction(map.key, action)) continue;
    // A shortcut may name an action that was never registered; it is then passed over.
    if (Action* callback = Find(action); callback && !callback->Empty()) (*callback)();
  }
}

}  // namespace ORLEQ::Manager
