#pragma once
// UIDataManager: the record of each window made from a declaration, by window identity.

#include <unordered_map>

#include "game/core/Singleton.h"
#include "game/ui/framework/WinData.h"

namespace ORLEQ::UIFramework {
class UIComponent;
}

namespace ORLEQ::Manager {

class UIDataManager : public Singleton<UIDataManager> {
public:
  // Keeps the first record of a window; a second one is refused with an error line.
  void Register(const UIFramework::UIComponent* window, const UIFramework::WinData& data);
  // The window's record; an empty one, with an error line, when it has none.
  UIFramework::WinData GetUIData(const UIFramework::UIComponent* window) const;
  // Drops the window's record; an error line when it has none.
  void Remove(const UIFramework::UIComponent* window);

private:
  friend class Singleton<UIDataManager>;
  UIDataManager() = default;

  std::unordered_map<const UIFramework::UIComponent*, UIFramework::WinData> ComDataMap;
};

}  // namespace ORLEQ::Manager
