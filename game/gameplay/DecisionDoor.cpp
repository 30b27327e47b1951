/*
 * Turns a gate's type and signed value into one change on the gun. `Awake` sets the frame and
 * texts from the fields, `Execute` applies the value, plays the feedback and removes the gate, and
 * `Active` restores or shrinks it. The collider goes off before the shrink starts, so a gate that
 * is still visible no longer collides.
 */
#include "game/gameplay/DecisionDoor.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameRules.h"
#include "game/core/ReadOnly.h"
#include "game/effects/FXManager.h"
#include "game/effects/GameSounds.h"
#include "game/gameplay/Gun.h"
#include "game/gameplay/LinkDoor.h"
#include "game/gameplay/Player.h"
#include "game/ui/windows/VibratorManager.h"

void DecisionDoor::Describe(engine::FieldVisitor& v) {
  // Kept to tell a type written by this read from one the gate already carried.
  const DoorType before = doorType;
  engine::Field(v, "doorType", doorType, CNNameAttribute("门类型"));
  // Said once, where it is written: every copy of the gate carries it on silently.
  if (auto* reader = dynamic_cast<engine::JsonFieldReader*>(&v); reader && doorType != before && !IsDoorType(doorType))
    reader->Refuse("doorType", fmt::format("unknown door type {0}; the gate does nothing", static_cast<int>(doorType)));
  engine::Field(v, "value", value, CNNameAttribute("值"));
  engine::Field(v, "blueDoor", blueDoor, CNNameAttribute("蓝门"));
  engine::Field(v, "redDoor", redDoor, CNNameAttribute("红门"));
  engine::Field(v, "valueTxt", valueTxt, CNNameAttribute("值文本"));
  engine::Field(v, "nameTxt", nameTxt, CNNameAttribute("门文本"));
}

void DecisionDoor::Awake() {
  LevelItemBase::Awake();
  valueTxt = GetComponentInChildren<engine::TextMesh>(true);
  // A value of 0 lights neither frame but reads "+0"; 5 reads "+5", and -3 brings its own minus.
  if (blueDoor) blueDoor->SetActive(value > 0.0f);
  if (redDoor) redDoor->SetActive(value < 0.0f);
  // fabs: a -0 would print its sign after the plus.
  if (valueTxt) valueTxt->SetText(value >= 0.0f ? fmt::format("+{0}", std::fabs(value)) : fmt::format("{0}", value));
  if (nameTxt) nameTxt->SetText(DoorTypeName(doorType));
}

void DecisionDoor::Execute(Gun& gun) {
  // Its content was named when it was read.
  if (!IsDoorType(doorType)) return;
  if (collider) collider->SetEnabled(false);
  switch (doorType) {
    case DoorType::FireRate: gun.SetExtraShootSpeed(value * GameRules::Gate::fireRatePerPoint); break;
    case DoorType::FireDistance: gun.SetExtraShootDistance(value * GameRules::Gate::fireDistancePerPoint); break;
    // The cast drops the fraction towards zero: 2.7 adds 2 muzzles, -1.5 removes 1.
    case DoorType::MuzzleCount: gun.SetExtraMuzzleCount(static_cast<int>(value)); break;
  }
  if (engine::Transform* render = Player::Instance()->render())
    FXManager::Instance()->PlayItemHitFX(render->position());
  VibratorManager::Trigger(HapticTypes::Selection);
  GameSounds::Play(GameSound::Gate);
  // A gate under a `LinkDoor` leaves the removal to its parent, which covers the set; a lone gate
  // removes only itself.
  if (LinkDoor* link = GetComponentInParent<LinkDoor>()) link->Active(false);
  else Active(false);
}

void DecisionDoor::Active(bool active) {
  if (collider) collider->SetEnabled(active);
  if (active) {
    // A shrink still running would switch the restored gate off when it ends.
    shrinkTween.Kill();
    // The shrink ends at scale zero, so switching the object on would not be enough to make it
    // visible again.
    transform()->SetLocalScale(engine::kVecOne);
    gameObject()->SetActive(true);
    return;
  }
  // A repeated call lets the running shrink finish instead of starting another on a half-shrunk
  // gate.
  if (shrinkTween.IsActive()) return;
  shrinkTween = engine::Tweens::Scale(transform(), engine::kVecZero, 0.3f)
                    .SetEase(engine::Ease::InBack)
                    .OnComplete([go = engine::Ref<engine::GameObject>(gameObject())] {
                      // The callback holds its own reference and tests it, as the object may be
                      // gone by then.
                      if (go) go->SetActive(false);
                    });
}
