#pragma once
// PixelUpgradeBtn: one part's button at the pixel-upgrade stop. While it is held, every 0.1 s a
// tenth of the remaining requirement (all of it below 10) is taken from the pixel currency and
// flies from the main window's pixel counter into the button; the ring shows the paid share. When
// the last payment lands the part's upgrade rises one level. The paid value is stored per button.

#include <string>

#include "engine/base/Delegate.h"
#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IUpdate.h"
#include "game/economy/UpgradeType.h"
#include "game/pixels/IPixelUpgradeSource.h"

class RotateSelf;
class ClickPunchSelf;

class PixelUpgradeBtn : public engine::MonoBehaviour, public IUpdate {
public:
  using PixelUpdateAction = IPixelUpgradeSource::PixelUpdateAction;

  // The stored-settings key of the paid value: the object's name followed by "_Value".
  std::string ValueKey() const;

  // Calls `callback` at once with (level of the upgrade - 1, paid share), then after every payment.
  void RegistOnPixelUpdate(PixelUpdateAction::CallbackType callback);
  // Shows a new requirement; `max` means the part is at its top level.
  void SetNewCostValue(int required, bool max);
  // One filling tick while held.
  void GameUpdate() override;

  // The press and release of the button face.
  void OnPress();
  void OnRelease();

  UpgradeType Type() const { return type; }
  int Value() const { return value; }
  int TotalValue() const { return totalValue; }
  engine::RectTransform* RectTransform() const;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void OnDisable() override;

private:
  // The paid share; a full ring at the top level, where nothing is required.
  float Fraction() const;
  int UpgradeLevel() const;
  void OnStepLanded();

  UpgradeType type = UpgradeType::None;
  engine::Ref<RotateSelf> rotateSelf;
  engine::Ref<ClickPunchSelf> punchSelf;
  engine::Ref<engine::Image> fillImg;
  engine::Ref<engine::Image> upgradeImg;
  engine::Ref<engine::Sprite> lockImg;
  engine::Ref<engine::Sprite> unlockImg;
  engine::Ref<engine::GameObject> costBg;
  engine::Ref<engine::RectTransform> pixelRect;
  engine::Ref<engine::Text> costValue;

  int value = 0;
  int totalValue = 0;
  bool isUpdate = true;
  float interval = 0.1f;
  float lastUpdateTime = 0.0f;
  PixelUpdateAction onPixelUpdate;
  // Payments whose icons have not landed yet; a fully paid level whose payments have all landed
  // (a stored value clamped to its requirement) completes on the next tick.
  int inFlight_ = 0;
};
