/*
 * Squashes a money block in proportion to the damage taken, flashes its materials red and back to
 * white, and pays income when it dies. AttackObject's ReciveDamage calls HitBahviour and then
 * Death, so both see the hit points already lowered. A reset leaves the collider off until
 * EnableCollider is called.
 */
#include "game/gameplay/AttackMoneyItem.h"

#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/economy/MoneyManager.h"
#include "game/economy/UpgradeManager.h"

void AttackMoneyItem::Awake() {
  AttackObject::Awake();
  if (!render) return;
  for (engine::MeshRenderer* renderer : render->GetComponentsInChildren<engine::MeshRenderer>(true))
    materials.emplace_back(renderer->material());
}

void AttackMoneyItem::HitBahviour() {
  // With 40 total and 30 left, 0.25 is lost and the model stands at 0.75 of its height.
  const float lost = (totalHp - realHp) / totalHp;
  if (render) render->transform()->SetLocalScale({1.0f, 1.0f - lost, 1.0f});
  while (!tweens.empty()) {
    tweens.top().Kill();
    tweens.pop();
  }
  for (const auto& material : materials) {
    engine::Material* m = material.get();
    if (!m) continue;
    tweens.push(engine::Tweens::Color(m, engine::Color::red, 0.1f).OnComplete([ref = material] {
      if (ref) engine::Tweens::Color(ref.get(), engine::Color::white, 0.1f);
    }));
  }
}

void AttackMoneyItem::Death() {
  HideDead();
  // The reward is based on the authored `hp`, not the multiplied total, and drops any fraction.
  const int reward = static_cast<int>(hp * UpgradeManager::Instance().GetUpgradeValue(UpgradeType::Income));
  // The main window's coin flight credits it once the windows are in; until then it is paid at once.
  MoneyManager::Instance().Earn(reward);
}

void AttackMoneyItem::ResetState() {
  AttackObject::ResetState();
  if (render) render->transform()->SetLocalScale(engine::kVecOne);
  // Must follow the base reset, which switches the collider on.
  if (collider) collider->SetEnabled(false);
}

void AttackMoneyItem::EnableCollider() {
  if (collider) collider->SetEnabled(true);
}

void AttackMoneyItem::OnTriggerEnter(engine::Collider* other) { EndRunOnTouch(other, GameState::Complete); }
