#pragma once
// SpecialActionManager: the registry of the developer actions (money, pixels, next and previous
// level) and their keyboard shortcuts. Entries keep the order in which they were first registered.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/input/KeyCode.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/windows/KeyboardActionMap.h"
#include "game/ui/windows/SpecialAction.h"

namespace ORLEQ::Manager {

class SpecialActionManager : public MonoSingleton<SpecialActionManager> {
public:
  using Action = engine::Delegate<void()>;

  // Appends `callback` to the action's entry, making the entry when there is none.
  void RegistSpecialAction(SpecialAction action, Action::CallbackType callback);
  // One (name, callback) pair per entry, in registration order.
  std::vector<std::pair<std::string, Action>> GetActionMap() const;
  // The action of the first shortcut for `key` (logged in green); false with None when none.
  bool GetSpecialAction(engine::KeyCode key, SpecialAction& action) const;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;
  void OnGUI() override;

private:
  Action* Find(SpecialAction action);

  std::vector<std::pair<SpecialAction, Action>> specialActionMap;
  std::vector<KeyboardActionMap> registKeyAction;
  // Scratch of OnGUI, kept so that a key press allocates nothing.
  std::vector<engine::KeyCode> seenKeys;
  // When set, keys do nothing.
  bool keyBoardUse = false;
};

}  // namespace ORLEQ::Manager
