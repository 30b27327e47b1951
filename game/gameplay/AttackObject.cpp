/*
 * Holds the health logic that concrete items share. ResetHp sets full and current health;
 * ReciveDamage lowers the current value, then calls the subclass's HitBahviour and, at 0, its
 * Death. ResetState shows again what HideDead hid but does not refill health, so a reused item
 * needs ResetHp as well.
 */
#include "game/gameplay/AttackObject.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameManager.h"
#include "game/core/Layer.h"
#include "game/effects/FXManager.h"
#include "game/gameplay/Player.h"

namespace {

// The fraction is cut off, so an item with 0.5 left shows 0 while still alive.
std::string HpText(float hp) { return std::to_string(static_cast<long long>(hp)); }

}  // namespace

void AttackObject::Describe(engine::FieldVisitor& v) {
  const float before = hp;
  engine::Field(v, "hp", hp);
  // Only a JSON read is checked: -5 over a template's 20 is refused and 20 is put back.
  if (auto* reader = dynamic_cast<engine::JsonFieldReader*>(&v); reader && hp < 0.0f) {
    reader->Refuse("hp", fmt::format("hit points {0} are below 0; the template's {1} are kept", hp, before));
    hp = before;
  }
  engine::Field(v, "render", render);
}

void AttackObject::Awake() {
  LevelItemBase::Awake();
  ResetHp(1.0f);
}

void AttackObject::ResetHp(float mul) {
  // hp 15 with mul 1.5 gives 22. hp itself stays unchanged, so repeated calls do not compound.
  totalHp = realHp = static_cast<float>(static_cast<long long>(hp * mul));
  hpValueTxt = GetComponentInChildren<engine::TextMesh>(true);
  if (hpValueTxt) hpValueTxt->SetText(HpText(realHp));
}

void AttackObject::ReciveDamage(float damager) {
  realHp = std::clamp(realHp - damager, 0.0f, totalHp);
  if (hpValueTxt) hpValueTxt->SetText(HpText(realHp));
  // Finishing the running punch first lets the next one start from the resting scale.
  punchTween.Complete();
  punchTween = {};
  if (render) punchTween = engine::Tweens::PunchScale(render->transform(), {0.1f, 0.1f, 0.1f}, 0.1f, 10, 1.0f);
  HitBahviour();
  // Another hit at 0 health calls Death again, so overrides must bear repetition.
  if (realHp <= 0.0f) Death();
}

void AttackObject::ResetState() {
  if (collider) collider->SetEnabled(true);
  if (render) render->SetActive(true);
  if (hpValueTxt) hpValueTxt->gameObject()->SetActive(true);
  punchTween.Complete();
  punchTween = {};
}

void AttackObject::HideDead() {
  if (collider) collider->SetEnabled(false);
  if (render) render->SetActive(false);
  if (hpValueTxt) hpValueTxt->gameObject()->SetActive(false);
}

void AttackObject::EndRunOnTouch(engine::Collider* other, GameState state) {
  if (!other || other->gameObject()->layer() != Layer::Player) return;
  if (engine::Transform* model = Player::Instance()->render()) FXManager::Instance()->PlayItemHitFX(model->position());
  ORLEQ::Manager::GameManager::Instance()->Switch(state);
}
