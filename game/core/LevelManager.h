#pragma once
// LevelManager: the stored level counter (0 for the first level), kept under "Level".

#include "engine/base/Delegate.h"
#include "game/core/Singleton.h"

namespace ORLEQ::Manager {

class LevelManager : public Singleton<LevelManager> {
public:
  using LevelChangeAction = engine::Delegate<void(int)>;

  static constexpr const char* LevelKey = "Level";

  int Level() const { return level; }
  // Notifies the listeners, then stores the counter (even when it is unchanged).
  void SetLevel(int value);
  // Calls `action` at once with the current level, then on every change.
  void RegistOnLevelChangeAction(LevelChangeAction::CallbackType action);
  void NextLevel();
  // Does nothing at level 0.
  void LastLevel();

private:
  friend class Singleton<LevelManager>;
  LevelManager();

  int level = 0;
  LevelChangeAction onLevelChange;
};

}  // namespace ORLEQ::Manager
