/*
 * Maps the parts of an upgrade button's template to typed references, which UpgradeButton tests
 * for null before it writes a picture, name, level or price.
 */
#pragma once
// UpgradeButtonProp: the controls of one upgrade button.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/framework/UIComponent.h"
#include "game/ui/framework/UIControlAttribute.h"

class UpgradeButtonProp : public ORLEQ::UIFramework::UIComponent {
protected:
  void DescribeControls(ORLEQ::UIFramework::UIControlBinder& binder) override {
    binder.Control("UpGradeButton", UpGradeButton, UIControlAttribute(""));
    binder.Control("UpgradeBg", UpgradeBg, UIControlAttribute(""));
    binder.Control("TopBg", TopBg, UIControlAttribute("TopBg"));
    binder.Control("Name", Name, UIControlAttribute("Name"));
    binder.Control("Level", Level, UIControlAttribute("Level"));
    // The price text sits one level deeper than Name and Level, in an object with the same name as
    // its parent.
    binder.Control("Cost", Cost, UIControlAttribute("Cost/Cost"));
  }

  engine::Ref<engine::Button> UpGradeButton;
  engine::Ref<engine::Image> UpgradeBg;
  engine::Ref<engine::Image> TopBg;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Level;
  engine::Ref<engine::Text> Cost;
};
