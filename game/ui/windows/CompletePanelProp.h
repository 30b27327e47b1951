/*
 * Declares the window's control references and, in DescribeControls, hands each one to the binder
 * with its name and layout path. CompletePanel reaches them as protected members and tests those
 * it uses for null, so a missing control skips its step.
 */
#pragma once
// CompletePanelProp: the controls of the completion window.

#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class CompletePanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("EarnValue", EarnValue, UIControlAttribute("Center/EarnValue"));
    binder.Control("MoneyRect", MoneyRect, UIControlAttribute("Center/MoneyRect"));
    binder.Control("TopBg", TopBg, UIControlAttribute("TopBg"));
    binder.Control("ClaimTxt", ClaimTxt, UIControlAttribute("CompleteBtn/ClaimTxt"));
    binder.Control("CompleteBtn", CompleteBtn, UIControlAttribute("CompleteBtn"));
    // The path ends in Rotate, not in the field's name: name and path are separate arguments and
    // need not match.
    binder.Control("shinRect", shinRect, UIControlAttribute("Center/Rotate"));
  }

  engine::Ref<engine::Text> EarnValue;
  engine::Ref<engine::RectTransform> MoneyRect;
  engine::Ref<engine::Image> TopBg;
  engine::Ref<engine::Text> ClaimTxt;
  engine::Ref<engine::Button> CompleteBtn;
  engine::Ref<engine::RectTransform> shinRect;
};
