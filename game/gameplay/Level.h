#pragma once
// Level: one pooled stretch of road with its items. Every return to Ready (and every hand-out from
// the pool) puts each item back to its level-start state, scales the hit points to the player's
// progress and stands the player on the start point.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/resources/IPool.h"

class AttackMoneyItem;
namespace ORLEQ::Manager {
class GameManager;
}
class LevelItemBase;

class Level : public engine::MonoBehaviour, public IPool {
public:
  engine::Ref<engine::Transform> startPoint;
  // Every level item among the active descendants when the level was made, in hierarchy order.
  std::vector<engine::Ref<LevelItemBase>> items;
  std::vector<engine::Ref<AttackMoneyItem>> moneyItems;

  void Wake() override;
  void Recycle() override;
  // Makes the money blocks shootable and touchable (the upgrade stop is behind the player).
  void EnableMoneyCollider();

  // Hit-point multipliers: pixel targets by the Hurt and Pixel_Gun levels, money blocks by the
  // level counter (0 for the first level).
  static float TargetHpMultiplier(int hurtLevel, int pixelGunLevel);
  static float MoneyHpMultiplier(int level);

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  // A level destroyed outside its pool (a scene unload) leaves the state callbacks too.
  void OnDestroy() override;

private:
  void ResetState();
  void LeaveReady(ORLEQ::Manager::GameManager* manager);
};
