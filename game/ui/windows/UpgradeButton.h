#pragma once
// UpgradeButton: one money upgrade in the upgrade window — its picture, name, level and price.
// Pressable while the money covers the price and the upgrade is below its top level; a press buys
// one level. The price counts up to each new value in 0.3 s.

#include <string_view>

#include "engine/tween/Tween.h"
#include "game/ui/windows/UpgradeButtonProp.h"

class UpgradeBase;

class UpgradeButton : public UpgradeButtonProp {
public:
  static constexpr std::string_view ButtonPath = "UI/UpgradeButton";
  static constexpr std::string_view SpritePath = "UI/Upgrade/";

  // Takes a button object from the pool under `root` and shows `upgradeBase` on it.
  UpgradeButton(engine::Transform* root, UpgradeBase* upgradeBase);

  void SetButtonData(UpgradeBase* upgradeBase);
  void UpdateText(UpgradeBase* upgradeBase);

  bool Interactable() const;
  const engine::Text* CostText() const { return Cost.get(); }
  const engine::Text* LevelText() const { return Level.get(); }
  engine::Button* ButtonControl() const { return UpGradeButton.get(); }

private:
  int lastCostValue = 0;
  engine::Tween lerpTween;
};
