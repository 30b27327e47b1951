/*
 * Builds one upgrade button from a pooled object and keeps its texts, picture and pressable state
 * in step with its upgrade and the money. The constructor takes the object, runs Awake, fills the
 * texts, and only then subscribes to the panel's refresh and to the click. A press goes through
 * the upgrade and rewrites the texts, while money changes reach the button through UpgradePanel.
 */
#include "game/ui/windows/UpgradeButton.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Extend.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/UpgradeBase.h"
#include "game/resources/ObjectPool.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/UpgradePanel.h"
#include "game/ui/windows/VibratorManager.h"

UpgradeButton::UpgradeButton(engine::Transform* root, UpgradeBase* upgradeBase) {
  engine::GameObject* go = ORLEQ::Manager::ObjectPool::Instance().Instantiate<engine::GameObject>(
      ButtonPath, engine::kVecZero, engine::kQuatIdentity, root, 1);
  // Either one missing ends construction before Awake and before anything is subscribed.
  if (!go || !upgradeBase) return;  // the pool has reported a missing template
  go->SetName(upgradeBase->ID());
  SetGameObject(go);
  SetTransform(go->transform());
  go->transform()->SetLocalScale(engine::kVecOne);
  Awake();
  SetButtonData(upgradeBase);

  engine::Ref<engine::Button> button = UpGradeButton;
  if (UpgradePanel* panel = ORLEQ::Manager::UIManager::Instance().Get<UpgradePanel>()) {
    // Captures the control's reference and not `this`, so the refresh checks the control itself
    // before it touches it. Registering runs it at once, which sets the first state: with money
    // 50, price 50 and level 2 of 5 the button can be pressed.
    panel->RegistOnUpdatePanelAction([button, upgradeBase] {
      if (button)
        button->SetInteractable(MoneyManager::Instance().Currency() >= upgradeBase->cost() &&
                                upgradeBase->level() < upgradeBase->maxLevel());
    });
  }
  if (button) {
    button->onClick += {this, [this, upgradeBase] {
                          // The refresh keeps the button in step with the money; the check keeps a press from ever
                          // spending money that is not there.
                          if (upgradeBase->ReachMaxLevel() || MoneyManager::Instance().Currency() < upgradeBase->cost())
                            return;
                          VibratorManager::Trigger(HapticTypes::MediumImpact);
                          upgradeBase->Upgrade();
                          // Level and price are read from the upgrade again, so this has to follow
                          // Upgrade.
                          UpdateText(upgradeBase);
                        }};
  }
}

bool UpgradeButton::Interactable() const { return UpGradeButton && UpGradeButton->interactable(); }

void UpgradeButton::SetButtonData(UpgradeBase* upgradeBase) {
  const std::string& name = upgradeBase->ID();
  if (Name) Name->SetText(name);
  if (TopBg) {
    const std::string path = std::string(SpritePath) + name;
    if (engine::Sprite* sprite = Extend::Load<engine::Sprite>(path)) {
      TopBg->SetSprite(sprite);
      TopBg->SetNativeSize();
    } else {
      // A missing picture is only logged; the button keeps its old one and still gets its level
      // and price.
      Extend::ErrorLine("UpgradeButton {0}: no picture at \"{1}\"", name, path);
    }
  }
  UpdateText(upgradeBase);
}

void UpgradeButton::UpdateText(UpgradeBase* upgradeBase) {
  if (Level) Level->SetText(fmt::format("Level {0}", upgradeBase->level()));
  if (upgradeBase->level() < upgradeBase->maxLevel()) {
    // One count at a time: each writes lastCostValue and the same text.
    lerpTween.Kill(true);
    engine::Ref<engine::Text> cost = Cost;
    // Each step stores the number on show, so the next count starts there: after a finished count
    // to 100, a new price of 150 runs from 100 to 150.
    lerpTween = engine::Tweens::To(lastCostValue, upgradeBase->cost(), 0.3f, {this, [this, cost](int value) {
                                                                                lastCostValue = value;
                                                                                if (cost)
                                                                                  cost->SetText(std::to_string(value));
                                                                              }});
    return;
  }
  // A price still counting would write over "MAX".
  lerpTween.Kill();
  // Set here directly, without waiting for the next money change to run the panel's refresh.
  if (UpGradeButton) UpGradeButton->SetInteractable(false);
  if (Cost) Cost->SetText("MAX");
}
