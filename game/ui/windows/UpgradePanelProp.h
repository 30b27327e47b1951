/*
 * Hands the upgrade window's three references to the framework's binder, each under a name and
 * with an attribute.
 */
#pragma once
// UpgradePanelProp: the controls of the upgrade window. The button row is matchable.

#include "engine/core/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class UpgradePanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    // This entry and the canvas group below carry the same "Buttons" text, so a new name goes in
    // both lines; only this one passes the extra true.
    binder.Control("ButtonRoot", ButtonRoot, UIControlAttribute("Buttons", true));
    binder.Control("BtnsCanvasGroup", BtnsCanvasGroup, UIControlAttribute("Buttons"));
    binder.Control("Rect", Rect, UIControlAttribute(""));
  }

  engine::Ref<engine::RectTransform> ButtonRoot;
  engine::Ref<engine::CanvasGroup> BtnsCanvasGroup;
  engine::Ref<engine::RectTransform> Rect;
};
