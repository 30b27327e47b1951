#pragma once
// VibratorBtnUI: the vibration switch on a button, showing the on or off sprite. Hidden on iPads
// and iPods, which have no haptics.

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class VibratorBtnUI : public engine::MonoBehaviour {
public:
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;

private:
  void OnClick();
  void UpdateInfo(bool on);

  engine::Ref<engine::Button> btn;
  engine::Ref<engine::Image> btnImg;
  engine::Ref<engine::Sprite> vibratorOnSprite;
  engine::Ref<engine::Sprite> vibratorOffSprite;
  bool _isFirstLoad = false;
};
