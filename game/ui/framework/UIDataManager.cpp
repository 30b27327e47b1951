/*
 * Maps window addresses to their records and reports duplicate or unknown windows as errors while
 * letting the caller go on.
 */
#include "game/ui/framework/UIDataManager.h"

#include <fmt/format.h>

#include "game/core/Extend.h"
#include "game/ui/framework/UIComponent.h"

namespace ORLEQ::Manager {

namespace {

// Lets the error lines name a null window without dereferencing it.
std::string TextOf(const UIFramework::UIComponent* window) { return window ? window->ToString() : "null"; }

}  // namespace

void UIDataManager::Register(const UIFramework::UIComponent* window, const UIFramework::WinData& data) {
  // try_emplace leaves an existing record untouched and reports through `second` that nothing was
  // inserted.
  if (!ComDataMap.try_emplace(window, data).second) Extend::Error(fmt::format("ComMap contains {0}", TextOf(window)));
}

UIFramework::WinData UIDataManager::GetUIData(const UIFramework::UIComponent* window) const {
  const auto it = ComDataMap.find(window);
  // The caller gets a copy, which stays valid after Remove.
  if (it != ComDataMap.end()) return it->second;
  Extend::Error(fmt::format("ComMap dont contain {0}", TextOf(window)));
  return {};
}

void UIDataManager::Remove(const UIFramework::UIComponent* window) {
  if (ComDataMap.erase(window) == 0) Extend::Error(fmt::format("ComMap dont contain {0}", TextOf(window)));
}

}  // namespace ORLEQ::Manager
