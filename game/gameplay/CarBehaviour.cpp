/*
 * Keeps smoke effects attached to the mounts of one car level and shows them by game state.
 * `Awake` sorts the mounts into groups and hides them, an upgrade recycles the old group's effects
 * and fills the new group, and a state change switches the current group's mounts on or off. Both
 * callbacks meet in `curIndex`, which may point at no group.
 */
#include "game/gameplay/CarBehaviour.h"

#include "engine/core/FieldVisitor.h"
#include "game/core/ReadOnly.h"
#include "engine/core/GameObject.h"
#include "game/core/GameManager.h"
#include "game/economy/UpgradeManager.h"
#include "game/effects/FXManager.h"

using ORLEQ::Manager::GameManager;

void CarBehaviour::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "smokeParent", smokeParent, CNNameAttribute("烟雾父节点"));
}

void CarBehaviour::Awake() {
  smokes.clear();
  if (!smokeParent) return;
  for (engine::Transform* group : smokeParent->children()) {
    // An empty group still takes a slot, so that group index and car level stay aligned.
    std::vector<engine::Ref<engine::Transform>>& mounts = smokes.emplace_back();
    for (engine::Transform* mount : group->children()) {
      mounts.emplace_back(mount);
      mount->gameObject()->SetActive(false);
    }
  }
}

void CarBehaviour::Start() {
  UpgradeManager::Instance().RegistUpgradeCallback(UpgradeType::Pixel_Car, {this, &CarBehaviour::OnCarUpgrade});
  GameManager::Instance()->RegistOnStateChangeAction({this, &CarBehaviour::OnStateChange});
}

void CarBehaviour::OnDestroy() {
  UpgradeManager::Instance().RemoveUpgradeCallback(UpgradeType::Pixel_Car, {this, &CarBehaviour::OnCarUpgrade});
  if (GameManager* manager = GameManager::InstanceIfLive())
    manager->RemoveOnStateChangeAction({this, &CarBehaviour::OnStateChange});
}

void CarBehaviour::OnCarUpgrade(UpgradeBase& upgrade) {
  if (HasGroup(curIndex)) {
    for (const auto& ref : smokes[curIndex]) {
      engine::Transform* mount = ref.get();
      if (!mount) continue;
      // Child 0 is taken each time because recycling may detach it and shift the rest. The count
      // fixed at the start ends the loop even if a child stays.
      for (int n = mount->childCount(); n > 0 && mount->childCount() > 0; --n)
        FXManager::Instance()->RecycleFX(mount->GetChild(0)->gameObject());
    }
  }
  // Level 1 uses group 0; level 0 gives -1, which `HasGroup` rejects.
  curIndex = upgrade.level() - 1;
  if (!HasGroup(curIndex)) return;
  for (const auto& mount : smokes[curIndex])
    if (mount) FXManager::Instance()->GetSmokeFX(mount.get());
}

void CarBehaviour::OnStateChange(GameState state) { ActiveSmoke(curIndex, state == GameState::Playing); }

void CarBehaviour::ActiveSmoke(int index, bool active) {
  if (!HasGroup(index)) return;
  for (const auto& mount : smokes[index])
    if (mount) mount->gameObject()->SetActive(active);
}
