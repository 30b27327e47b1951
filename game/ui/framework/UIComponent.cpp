/*
 * Turns a window's record into a live object under the UI root, then fills the control fields from
 * that object's descendants.
 */
#include "game/ui/framework/UIComponent.h"

#include <fmt/format.h>

#include "game/core/Extend.h"
#include "game/ui/framework/UI.h"
#include "game/ui/framework/UIDataManager.h"

namespace ORLEQ::UIFramework {

void UIComponent::Awake() {
  LoadTemplate();
  BindFields();
}

bool UIComponent::LoadTemplate() {
  // The registry loads the template before it calls Awake, so the load inside Awake ends here and
  // makes no second object.
  if (gameObject_) return true;
  // Records are found by the window's address, so this window must be registered before its first
  // load.
  const WinData data = Manager::UIDataManager::Instance().GetUIData(this);
  const engine::GameObject* source = Extend::Load<engine::GameObject>(data.path);
  if (!source) {
    Extend::ErrorLine("{0}: no window template at \"{1}\"", ToString(), data.path);
    return false;
  }
  engine::GameObject* go = Extend::Instantiate(source);
  // Appended last under the root, so a later window draws over an earlier one.
  Extend::SetParent(go, UI::Root() ? UI::Root()->transform() : nullptr, true);
  gameObject_ = go;
  transform_ = go->transform();
  return true;
}

void UIComponent::BindFields() {
  // The binder searches below transform(), so binding is of use only once LoadTemplate has set it.
  UIControlBinder binder(*this);
  DescribeControls(binder);
}

void UIComponent::Show() {
  if (gameObject_) gameObject_->SetActive(true);
  // The hook runs even when the window has no object, so overrides can't take gameObject() for
  // granted.
  OnEnter();
}

void UIComponent::Hide() {
  if (gameObject_) gameObject_->SetActive(false);
  OnExit();
}

void UIComponent::Destory() { Extend::Destory(gameObject_.get()); }

}  // namespace ORLEQ::UIFramework
