#pragma once
// UIManager: the window registry. Initialize creates every window class that carries a window
// declaration, in the alphabetical order of the class names, makes and binds its object, and keys
// it by its root object's name followed by "Panel"; from then on windows are reached by class
// through Get<T>().
//
// Ownership: the registry owns every window it made for the whole process. A window that lost its
// key to an earlier one, or that Destory<T> removed, is no longer reachable but stays alive, so that
// callbacks it registered never point at freed memory.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/RectTransform.h"
#include "game/core/Singleton.h"
#include "game/core/TypeNames.h"
#include "game/ui/framework/UIComponent.h"

namespace ORLEQ::Manager {

class UIManager : public Singleton<UIManager> {
public:
  using AfterUIInitAction = engine::Delegate<void()>;

  // Creates, binds and registers every declared window, then runs the after-init callbacks. A call
  // from inside (a window's set-up that makes the GameManager) does nothing: the outer one goes on.
  void Initialize();

  // The window registered under T's registered short class name; nullptr, with a red line, when
  // there is none.
  template <class T> T* Get() { return dynamic_cast<T*>(Get(KeyOf<T>())); }
  // The window registered under `className` ("MainPanel"); nullptr, with a red line, when none.
  UIFramework::UIComponent* Get(std::string_view className);

  // Destroys the object of the window registered under T's short class name and unregisters it;
  // nothing when there is none.
  template <class T> void Destory() { Destory(KeyOf<T>()); }
  void Destory(std::string_view className);

  // The matchable controls of every registered window, windows in registration order, each
  // window's in binding order. Controls whose objects are gone are left out.
  std::vector<engine::RectTransform*> MatchableColleation() const;

  // Before Initialize has finished, keeps the callback for its end; afterwards, calls it at once.
  void RegistAfterUIIInitAction(AfterUIInitAction::CallbackType action);

private:
  friend class Singleton<UIManager>;

  // T's key, built once per type: windows are fetched every frame. The game's classes are
  // registered before any window is made, and a registered name never changes.
  template <class T> static const std::string& KeyOf() {
    static const std::string key = ShortTypeName<T>();
    return key;
  }

  // Takes the scene object "[UI]" as the UI root (an error line when there is none).
  UIManager();

  // Keys in insertion order; a handful of windows, so a list serves.
  using Entries = std::vector<std::pair<std::string, UIFramework::UIComponent*>>;

  void AddUI(UIFramework::UIComponent* window);
  Entries::iterator Find(std::string_view key);

  std::vector<std::unique_ptr<UIFramework::UIComponent>> windows_;
  Entries UIMap;
  AfterUIInitAction onAfterUIInit;
  bool isInit = false;
  bool initializing = false;
};

}  // namespace ORLEQ::Manager
