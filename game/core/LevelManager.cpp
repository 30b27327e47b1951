#include "game/core/LevelManager.h"

#include "game/core/PlayerPrefsHelp.h"

namespace ORLEQ::Manager {

LevelManager::LevelManager() : level(PlayerPrefsHelp::GetInt(LevelKey, 0)) {}

void LevelManager::SetLevel(int value) {
  level = value;
  if (!onLevelChange.Empty()) onLevelChange(value);
  // A listener may have set the level again and stored its own value; this keeps the latest.
  PlayerPrefsHelp::Save(LevelKey, level);
}

void LevelManager::RegistOnLevelChangeAction(LevelChangeAction::CallbackType action) {
  if (!action) return;
  action(level);
  onLevelChange += std::move(action);
}

void LevelManager::NextLevel() { SetLevel(level + 1); }

void LevelManager::LastLevel() {
  if (level != 0) SetLevel(level - 1);
}

}  // namespace ORLEQ::Manager
