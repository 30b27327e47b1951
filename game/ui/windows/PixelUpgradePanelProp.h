/*
 * Ties the four controls of the pixel-upgrade window to objects of its template, so that
 * PixelUpgradePanel works with typed references instead of searching for them by name.
 */
#pragma once
// PixelUpgradePanelProp: the controls of the pixel-upgrade window.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"
#include "game/ui/windows/PixelUpgradeBtn.h"

class PixelUpgradePanelProp : public ORLEQ::UIFramework::UIComponent {
protected:
  // Each entry gives a name, the reference to fill and the control's path, which has to match the
  // object names in the template.
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("Bg", Bg, UIControlAttribute("Bg"));
    binder.Control("CloseBtn", CloseBtn, UIControlAttribute("CloseBtn"));
    binder.Control("PixelUpgradeBtn_Gun", PixelUpgradeBtn_Gun, UIControlAttribute("PixelUpgradeBtn_Gun"));
    binder.Control("PixelUpgradeBtn_Car", PixelUpgradeBtn_Car, UIControlAttribute("PixelUpgradeBtn_Car"));
  }

  engine::Ref<engine::Image> Bg;
  engine::Ref<engine::Button> CloseBtn;
  engine::Ref<PixelUpgradeBtn> PixelUpgradeBtn_Gun;
  engine::Ref<PixelUpgradeBtn> PixelUpgradeBtn_Car;
};
