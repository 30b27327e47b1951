/*
 * Builds one button per action from the registry's list on the first Show. The list is read that
 * one time, so an action first registered later gets no button.
 */
#include "game/ui/windows/SpecialPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Text.h"
#include "game/core/Extend.h"
#include "game/ui/windows/ChildLayout.h"
#include "game/ui/windows/SpecialActionManager.h"

void SpecialPanel::Awake() {
  SpecialPanelProp::Awake();
  if (CloseBtn) CloseBtn->onClick += {this, [this] { Hide(); }};
  Hide();
}

void SpecialPanel::Show() {
  SpecialPanelProp::Show();
  if (inited) return;
  // Set before the building, so a missing template is reported once and not tried again.
  inited = true;
  RegistSpecialBtn();
}

void SpecialPanel::RegistSpecialBtn() {
  if (!BtnRoot || BtnRoot->childCount() == 0) {
    Extend::ErrorLine("SpecialPanel: no button template under \"Scroll View/Viewport/Content\"");
    return;
  }
  const auto actions = ORLEQ::Manager::SpecialActionManager::Instance()->GetActionMap();
  const engine::GameObject* buttonTemplate = BtnRoot->GetChild(0)->gameObject();
  // The template serves as the first button, so four actions need three copies.
  for (std::size_t i = 1; i < actions.size(); ++i) engine::Instantiate(buttonTemplate, BtnRoot.get(), false);
  // The copies go below the template, one button height and a gap apart.
  if (const auto* first = buttonTemplate->GetComponent<engine::RectTransform>())
    ChildLayout::Line(BtnRoot.get(), first->anchoredPosition(), {0.0f, -(first->sizeDelta().y + 30.0f)});
  for (std::size_t i = 0; i < actions.size(); ++i) {
    engine::GameObject* child = BtnRoot->GetChild(static_cast<int>(i))->gameObject();
    if (engine::Text* text = child->GetComponentInChildren<engine::Text>(true)) text->SetText(actions[i].first);
    if (engine::Button* button = child->GetComponent<engine::Button>()) {
      // The click handler keeps its own copy, because `actions` ends with this function.
      auto callback = actions[i].second;
      button->onClick += [callback] {
        if (!callback.Empty()) callback();
      };
    }
  }
}
