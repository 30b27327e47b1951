#pragma once
// UpgradePanel: the row of money-upgrade buttons that slides in from the right edge before each
// run from the second level on, and slides out when the run starts.

#include <memory>
#include <vector>

#include "engine/base/Delegate.h"
#include "game/ui/windows/UpgradePanelProp.h"

class UpgradeBase;
class UpgradeButton;

class UpgradePanel : public UpgradePanelProp {
public:
  UpgradePanel();
  ~UpgradePanel() override;

  void Awake() override;
  void Show() override;
  // Slides the row out; the object is deactivated when the slide ends.
  void Hide() override;

  // Makes a button for the upgrade under the row; it joins the matchable controls.
  void RegistUpgradeButton(UpgradeBase* abilityBase);
  // Runs `callback` at once, then after every money change.
  void RegistOnUpdatePanelAction(engine::Delegate<void()>::CallbackType callback);

  const std::vector<std::unique_ptr<UpgradeButton>>& Buttons() const { return buttons_; }

private:
  // Distance between the centres of neighbouring buttons in the row.
  static constexpr float kButtonSpacing = 330.0f;

  engine::Delegate<void()> onUpdatePanel;
  std::vector<std::unique_ptr<UpgradeButton>> buttons_;
};
