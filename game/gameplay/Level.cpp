/*
 * Gathers the items of one stretch of road once, in Awake, and from then on works only from those
 * lists. Wake and each later change to Ready run ResetState, which resets the items, scales their
 * hit points and places the player. Wake binds that callback, so Recycle and OnDestroy both go
 * through LeaveReady to take it off again.
 */
#include "game/gameplay/Level.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameRules.h"
#include "game/core/LevelManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/gameplay/AttackMoneyItem.h"
#include "game/gameplay/LevelItemBase.h"
#include "game/gameplay/Player.h"

using ORLEQ::Manager::GameManager;

// Without its start point a level would start the player wherever the last one ended.
void Level::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "startPoint", startPoint, {.label = {}, .readOnly = false, .remark = {}, .required = true});
}

namespace {

// Active below `root`: the item's object and every parent up to the root are switched on. (While the
// root wakes, its children's hierarchy flags are not set yet, so those cannot tell.)
bool ActiveBelow(const engine::Transform* node, const engine::Transform* root) {
  for (; node && node != root; node = node->parent())
    if (!node->gameObject()->activeSelf()) return false;
  return true;
}

}  // namespace

void Level::Awake() {
  items.clear();
  moneyItems.clear();
  // The search takes switched-off items as well, and ActiveBelow then drops those off themselves
  // or under a parent that is off.
  for (LevelItemBase* item : GetComponentsInChildren<LevelItemBase>(true)) {
    if (!ActiveBelow(item->transform(), transform())) continue;
    items.emplace_back(item);
    if (auto* money = dynamic_cast<AttackMoneyItem*>(item)) moneyItems.emplace_back(money);
  }
}

void Level::Wake() {
  GameManager::Instance()->RegistStateAction(GameState::Ready, {this, &Level::ResetState});
  ResetState();
}

void Level::Recycle() { LeaveReady(GameManager::Instance()); }

void Level::OnDestroy() {
  if (GameManager* manager = GameManager::InstanceIfLive()) LeaveReady(manager);
}

void Level::LeaveReady(GameManager* manager) {
  // Removal names the same object and method pair that Wake registered.
  manager->RemoveStateAction(GameState::Ready, {this, &Level::ResetState});
}

void Level::EnableMoneyCollider() {
  for (const auto& money : moneyItems)
    if (money) money->EnableCollider();
}

float Level::TargetHpMultiplier(int hurtLevel, int pixelGunLevel) {
  // Both levels count from 1, so levels 1 and 1 give exactly 1.0, while 3 and 2 add two Hurt steps
  // and one Pixel_Gun step.
  return 1.0f + GameRules::HitPoints::targetPerHurtLevel * static_cast<float>(hurtLevel - 1) +
         GameRules::HitPoints::targetPerPixelGunLevel * static_cast<float>(pixelGunLevel - 1);
}

float Level::MoneyHpMultiplier(int level) {
  return 1.0f + GameRules::HitPoints::moneyPerLevel * static_cast<float>(level);
}

void Level::ResetState() {
  const UpgradeManager& upgrades = UpgradeManager::Instance();
  const UpgradeBase* hurt = upgrades.GetUpgrade(UpgradeType::Hurt);
  const UpgradeBase* pixelGun = upgrades.GetUpgrade(UpgradeType::Pixel_Gun);
  // An upgrade that is not found counts as level 1 and adds nothing.
  const float targetMul = TargetHpMultiplier(hurt ? hurt->level() : 1, pixelGun ? pixelGun->level() : 1);
  const float moneyMul = MoneyHpMultiplier(ORLEQ::Manager::LevelManager::Instance().Level());
  for (const auto& ref : items) {
    LevelItemBase* item = ref.get();
    if (!item) continue;
    // The item's own reset goes first, so the scaled hit points are what remains.
    item->ResetState();
    if (auto* money = dynamic_cast<AttackMoneyItem*>(item)) money->ResetHp(moneyMul);
    else if (auto* target = dynamic_cast<AttackObject*>(item)) target->ResetHp(targetMul);
  }
  if (startPoint) Player::Instance()->SetPosition(startPoint->position(), false);
}
