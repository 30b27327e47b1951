/*
 * Declares the window's controls as protected references for FailPanel and hands each to the
 * binder with its name and layout path.
 */
#pragma once
// FailPanelProp: the controls of the failure window.

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class FailPanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("TopBg", TopBg, UIControlAttribute("TopBg"));
    binder.Control("FailTxt", FailTxt, UIControlAttribute("FailBtn/FailTxt"));
    binder.Control("FailBtn", FailBtn, UIControlAttribute("FailBtn"));
    binder.Control("FXParent", FXParent, UIControlAttribute("FXParent"));
  }

  engine::Ref<engine::Image> TopBg;
  engine::Ref<engine::Text> FailTxt;
  engine::Ref<engine::Button> FailBtn;
  // FailPanel takes the children of this rect as the effects to choose from, so another effect
  // needs no new control here.
  engine::Ref<engine::RectTransform> FXParent;
};
