/*
 * Cashes in dollars batch by batch: Store takes them off its own container, lets them jump to the
 * target container and pays for each on landing. The target only lends its position; its count
 * does not change.
 */
#include "game/stacking/DollarStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Extend.h"
#include "game/economy/MoneyManager.h"
#include "game/stacking/ContainerObject.h"
#include "game/stacking/Dollar.h"
#include "game/stacking/StackObjectManager.h"

void DollarStore::CalculateValue(float& outInterval, int& outPreCount) {
  ValuesFor(selfContainer ? selfContainer->Room() : 0, outInterval, outPreCount);
}

void DollarStore::Store() {
  ContainerObject* own = selfContainer.get();
  if (own->Empty()) return;
  const engine::Vec3 to = tarContainer->transform()->position();
  // Fixed before the loop because SubRoom lowers Room(). With 5 held and preCount 3, three leave;
  // with 2 held, two.
  const int n = std::min(own->Room(), preCount);
  for (int i = 0; i < n; ++i) {
    CollectableObjectBase* obj = own->SubRoom();
    if (!obj) return;
    auto* dollar = dynamic_cast<Dollar*>(obj);
    if (!dollar) {
      Extend::Error(fmt::format("DollarStore {0}: {1} is no Dollar; returned to its pool", gameObject()->name(),
                                obj->gameObject()->name()));
      StackObjectManager::Instance()->RecycleCollectableObject(obj);
      // The object has already left the container, so it uses up one of the n turns without
      // earning anything.
      continue;
    }
    engine::Transform* t = dollar->transform();
    const engine::Ref<Dollar> held(dollar);
    engine::Tweens::Jump(t, to, t->position().y, 1, 0.3f).OnComplete([held] {
      Dollar* d = held.get();
      if (!d) return;
      // The value is read before recycling, after which the pool may hand the dollar out again.
      MoneyManager::Instance().Earn(d->Value);
      StackObjectManager::Instance()->RecycleCollectableObject(d);
    });
  }
}
