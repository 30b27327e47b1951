#pragma once
// BezierPanelProp: the controls of the coin-flight window.

#include "engine/core/RectTransform.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class BezierPanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("TempRect", TempRect, UIControlAttribute("TempRect"));
    binder.Control("BezierControlRect", BezierControlRect, UIControlAttribute("BezierControlRect"));
  }

  // The start anchor and the parent of the icons.
  engine::Ref<engine::RectTransform> TempRect;
  // The centre around which middle points are drawn.
  engine::Ref<engine::RectTransform> BezierControlRect;
};
