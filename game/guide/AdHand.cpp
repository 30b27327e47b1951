/*
 * Moves a hand image with the pointer and swaps its sprite on press and release. Being enabled is
 * what keeps it ticking: OnEnable registers the update and OnDisable removes it.
 */
#include "game/guide/AdHand.h"

#include "engine/core/Application.h"
#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/ui/MissingSprite.h"
#include "game/core/DeviceInfo.h"
#include "game/core/Extend.h"
#include "game/core/UpdateExtend.h"

void AdHand::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::SpriteField(visitor, "downHand", downHand);
  engine::SpriteField(visitor, "upHand", upHand);
}

void AdHand::Start() {
  // On other device types this switches the object off, which ends the updates through OnDisable.
  gameObject()->SetActive(DeviceInfo::CurrentDevice() == DeviceInfo::DeviceType::Ads);
  hand = GetComponent<engine::Image>();
  if (hand) {
    hand->SetSprite(upHand.get());
    // The hand lies under the pointer, so it must not catch clicks meant for the interface.
    hand->SetRaycastTarget(false);
  }
}

void AdHand::OnEnable() { UpdateExtend::Regist(this, UpdateMode::Update); }

void AdHand::OnDisable() { UpdateExtend::Remove(this, UpdateMode::Update); }

void AdHand::GameUpdate() {
  const engine::Vec3 pointer = engine::Input::mousePosition();
  // Outside the screen the hand keeps its last place, though its sprite still changes.
  if (pointer.x >= 0.0f && pointer.x <= static_cast<float>(engine::Screen::width()) && pointer.y >= 0.0f &&
      pointer.y <= static_cast<float>(engine::Screen::height())) {
    const engine::Vec2 local = Extend::ScreenToUGUI({pointer.x, pointer.y});
    transform()->SetLocalPosition({local.x, local.y, 0.0f});
  }
  if (!hand) return;
  if (engine::Input::GetMouseButtonDown(0)) hand->SetSprite(downHand.get());
  if (engine::Input::GetMouseButtonUp(0)) hand->SetSprite(upHand.get());
}
