/*
 * Flips the vibration switch on a click and shows its state as one of two sprites. The click
 * changes no sprite itself: VibratorManager calls back the listener bound in Start, and that sets
 * the picture.
 */
#include "game/ui/windows/VibratorBtnUI.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/MissingSprite.h"
#include "game/ui/windows/VibratorManager.h"

void VibratorBtnUI::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::SpriteField(visitor, "vibratorOnSprite", vibratorOnSprite);
  engine::SpriteField(visitor, "vibratorOffSprite", vibratorOffSprite);
}

void VibratorBtnUI::Awake() {
  btn = gameObject()->GetComponent<engine::Button>();
  btnImg = gameObject()->GetComponent<engine::Image>();
  if (VibratorManager::IsiPadOriPod()) {
    // The early return leaves _isFirstLoad false, so Start binds no listener on these devices.
    gameObject()->SetActive(false);
    return;
  }
  if (btn) btn->onClick += engine::Delegate<void()>::CallbackType(this, &VibratorBtnUI::OnClick);
  _isFirstLoad = true;
}

void VibratorBtnUI::Start() {
  if (!_isFirstLoad) return;
  _isFirstLoad = false;
  // The switch listeners outlive scene objects: the listener checks that the button still exists.
  engine::Ref<VibratorBtnUI> self(this);
  // Binding calls the listener at once, so the right sprite shows before any click.
  VibratorManager::BindEvent([self](bool on) {
    if (self) self->UpdateInfo(on);
  });
}

void VibratorBtnUI::OnClick() { VibratorManager::Switch(); }

void VibratorBtnUI::UpdateInfo(bool on) {
  if (btnImg) btnImg->SetSprite(on ? vibratorOnSprite.get() : vibratorOffSprite.get());
}
