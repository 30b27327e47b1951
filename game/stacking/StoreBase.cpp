/*
 * Runs timed transfers between the store's container and that of a carrier in its trigger.
 * Entering finds the target container, fixes the pace and registers for updates; GameUpdate() then
 * calls the subclass's Store() whenever the interval has passed. Leaving or disabling the store
 * ends the updates.
 */
#include "game/stacking/StoreBase.h"

#include <algorithm>
#include <limits>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/core/Extend.h"
#include "game/core/UpdateExtend.h"
#include "game/stacking/CollectableObjectBase.h"
#include "game/stacking/ContainerController.h"
#include "game/stacking/ContainerObject.h"

void StoreBase::Awake() {
  layerValues = Extend::GetLayerValue(mask);
  if (!selfContainer) selfContainer = GetComponentInChildren<ContainerObject>(true);
}

void StoreBase::OnDisable() { UpdateExtend::Remove(this); }

bool StoreBase::Listed(const engine::Collider* other) const {
  return other && std::find(layerValues.begin(), layerValues.end(), other->gameObject()->layer()) != layerValues.end();
}

void StoreBase::OnTriggerEnter(engine::Collider* other) {
  if (!Listed(other)) return;
  const engine::GameObject* carrier = other->gameObject();
  ContainerObject* target = nullptr;
  if (auto* controller = carrier->GetComponentInChildren<ContainerController>()) {
    const ContainerObject* own = selfContainer.get();
    target = controller->GetContainer(own ? own->stackObjectType : StackObjectType::None);
  } else {
    target = carrier->GetComponentInChildren<ContainerObject>();
  }
  if (!target) return;
  // Set before CalculateValue(), so that a subclass can size its pace by the carrier's stack.
  tarContainer = target;
  CalculateValue(interval, preCount);
  lastUpdateTime = engine::Time::time();
  UpdateExtend::Regist(this);
}

void StoreBase::OnTriggerExit(engine::Collider* other) {
  if (!Listed(other)) return;
  UpdateExtend::Remove(this);
  tarContainer.Reset();
}

void StoreBase::GameUpdate() {
  const float now = engine::Time::time();
  // Timing starts on entry, so the first transfer waits a full interval. At most one Store() runs
  // per update, which is why preCount must cover intervals shorter than a frame.
  if (now - lastUpdateTime <= interval) return;
  lastUpdateTime = now;
  if (tarContainer && selfContainer) Store();
}

void StoreBase::ValuesFor(int room, float& outInterval, int& outPreCount) {
  outInterval = room > 0 ? std::min(1.0f / static_cast<float>(room), 0.1f) : 0.1f;
  const double perFrame = static_cast<double>(engine::Time::smoothDeltaTime()) / outInterval;
  // At a 0.016 s frame, room 200 gives 0.005 s and 3.2 per frame, so 4 objects; room 4 gives 0.1 s
  // and 1 object. The clamp leaves space for the added 1 without overflow.
  outPreCount =
      static_cast<int>(std::clamp(perFrame, 0.0, static_cast<double>(std::numeric_limits<int>::max() - 1))) + 1;
}

void StoreBase::Transfer(ContainerObject* from, ContainerObject* to) {
  if (from->Empty() || to->ReachMaxRoom()) return;
  const int n = std::min(from->Room(), preCount);
  for (int i = 0; i < n; ++i) {
    CollectableObjectBase* obj = from->SubRoom();
    if (!obj) return;
    if (!to->AddRoom(obj)) {
      // SubRoom() has already removed the object, so a refusal is undone by adding it back.
      from->AddRoom(obj);
      return;
    }
  }
}

void StoreBase::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "mask", mask);
  engine::Field(v, "selfContainer", selfContainer);
}
