/*
 * Gives SpecialPanel its close button and the content area that it fills with one button per
 * action.
 */
#pragma once
// SpecialPanelProp: the controls of the developer window.

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class SpecialPanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    // SpecialPanel's error text repeats this path, so the two have to change together.
    binder.Control("BtnRoot", BtnRoot, UIControlAttribute("Scroll View/Viewport/Content"));
    binder.Control("CloseBtn", CloseBtn, UIControlAttribute("CloseBtn"));
  }

  engine::Ref<engine::RectTransform> BtnRoot;
  engine::Ref<engine::Button> CloseBtn;
};
