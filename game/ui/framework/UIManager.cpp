/*
 * Builds the windows at start-up and finds them by key afterwards. For each declared class,
 * Initialize creates the window, stores its record, loads its template, lets it set itself up and
 * only then enters it in UIMap. The order matters, since the template path comes from the record
 * and the key from the loaded object. `windows_` owns the windows, while UIMap holds plain
 * pointers to those that can be looked up.
 */
#include "game/ui/framework/UIManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/AttributeHelp.h"
#include "game/core/Extend.h"
#include "game/core/ReflectionHelp.h"
#include "game/ui/framework/UI.h"
#include "game/ui/framework/UIDataManager.h"
#include "game/ui/framework/WinAttribute.h"

namespace ORLEQ::Manager {

UIManager::UIManager() {
  engine::GameObject* root = engine::GameObject::Find("[UI]");
  if (!root) Extend::Error("[UI] 不存在！");
  UIFramework::UI::Initialize(root);
}

void UIManager::Initialize() {
  if (initializing) return;
  initializing = true;
  // The window classes in the order of their names, whatever order they were registered in: the
  // drawing order and the registry's order must not depend on which subsystem registers first.
  std::vector<const engine::ClassInfo*> types = AttributeHelp<WinAttribute>::Handle();
  // A stable sort keeps classes with equal names in the order Handle gave them.
  std::stable_sort(types.begin(), types.end(),
                   [](const engine::ClassInfo* a, const engine::ClassInfo* b) { return a->name < b->name; });
  for (const engine::ClassInfo* type : types) {
    std::unique_ptr<UIFramework::UIComponent> made = ReflectionHelp::CreateInstance<UIFramework::UIComponent>(type);
    if (!made) {
      Extend::ErrorLine(type->fullName + " carries a window declaration but is no window that can be made");
      continue;
    }
    UIFramework::UIComponent* window = made.get();
    // Growth of the vector moves the owning pointers, not the windows, so the raw pointers kept in
    // UIMap and as record keys stay valid.
    windows_.push_back(std::move(made));
    // The record has to be in place before LoadTemplate asks for the path. A declaration with None
    // gets no record.
    if (const WinAttribute* declaration = WinAttribute::Of(*type);
        declaration && declaration->Data().enum_ != UIFramework::WinEnum::None)
      UIDataManager::Instance().Register(window, declaration->Data());
    // A window without its template stays empty: its own set-up would work on missing controls.
    if (!window->LoadTemplate()) continue;
    window->Awake();
    // During its own Awake a window is not yet in UIMap, nor are those later in the sort order.
    // Set-up that needs them belongs in an after-init action.
    AddUI(window);
  }
  initializing = false;
  // Set before the callbacks run, so an action registered from inside one is called at once and
  // not added to the delegate being run.
  isInit = true;
  if (!onAfterUIInit.Empty()) onAfterUIInit();
}

UIManager::Entries::iterator UIManager::Find(std::string_view key) {
  return std::find_if(UIMap.begin(), UIMap.end(), [key](const auto& entry) { return entry.first == key; });
}

UIFramework::UIComponent* UIManager::Get(std::string_view className) {
  const auto it = Find(className);
  if (it != UIMap.end()) return it->second;
  Extend::Log(Extend::Colorful("UI dont contains " + std::string(className), engine::Color::red));
  return nullptr;
}

void UIManager::Destory(std::string_view className) {
  const auto it = Find(className);
  if (it == UIMap.end()) return;
  UIFramework::UIComponent* window = it->second;
  // `it` is used again below, so an override of Destory must not add or remove entries in UIMap.
  window->Destory();
  UIDataManager::Instance().Remove(window);
  UIMap.erase(it);
}

std::vector<engine::RectTransform*> UIManager::MatchableColleation() const {
  std::vector<engine::RectTransform*> list;
  for (const auto& [key, window] : UIMap)
    for (const engine::Ref<engine::RectTransform>& rect : window->MatchableList)
      if (rect) list.push_back(rect.get());
  return list;
}

void UIManager::RegistAfterUIIInitAction(AfterUIInitAction::CallbackType action) {
  if (!action) return;
  if (isInit) action();
  else onAfterUIInit += std::move(action);
}

void UIManager::AddUI(UIFramework::UIComponent* window) {
  // A root object named "Main" gives "MainPanel". Get<T> finds the window only if this equals T's
  // registered short name, so renaming the object breaks the lookup.
  const std::string key = window->gameObject()->name() + "Panel";
  if (Find(key) != UIMap.end()) {
    Extend::Log(Extend::Colorful("UI has contained " + key, engine::Color::red));
    return;
  }
  UIMap.emplace_back(key, window);
}

}  // namespace ORLEQ::Manager
