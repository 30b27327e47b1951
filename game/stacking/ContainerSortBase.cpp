/*
 * Places objects for a container: Sort picks a spot, re-parents the object and starts its jump,
 * and Free and Clear drop slots as the container shrinks. Slots work as a stack, so the count of
 * those handed out decides where the next object goes. What happens on landing depends on the
 * strategy: a punch, renewed physics or a return to the pool.
 */
#include "game/stacking/ContainerSortBase.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/stacking/CollectableObjectBase.h"
#include "game/stacking/StackObjectManager.h"

void ContainerSortBase::Free() {
  if (!positions.empty()) positions.pop_back();
}

void ContainerSortBase::Clear() { positions.clear(); }

void ContainerSortBase::JumpInto(CollectableObjectBase* obj, engine::Transform* parent, engine::Vec3 slot,
                                 float jumpHeight) {
  engine::Transform* t = obj->transform();
  // Parented before the tween starts, because the slot is in the parent's local space; the object
  // then follows a moving carrier during its jump.
  t->SetParent(parent, true);
  // The jump outlasts this call, so the callback checks on landing whether the object still
  // exists.
  const engine::Ref<CollectableObjectBase> held(obj);
  engine::Tweens::LocalJump(t, slot, jumpHeight, 1, kJumpDuration).OnComplete([held] {
    if (CollectableObjectBase* o = held.get()) o->PlayPunchScaleTween();
  });
  engine::Tweens::LocalRotateQuaternion(t, engine::kQuatIdentity, kJumpDuration);
}

void ContainerSortSingle::Sort(CollectableObjectBase* sortObj) {
  if (!sortObj) return;
  // The slot is computed before it is pushed: with height 0.5 and three objects held, the fourth
  // lands at 1.5 and the first at 0.
  const engine::Vec3 slot = engine::kVecUp * height * static_cast<float>(positions.size());
  positions.push_back(slot);
  JumpInto(sortObj, transform(), slot, sortObj->transform()->position().y);
}

void ContainerSortSingle::Describe(engine::FieldVisitor& v) { engine::Field(v, "height", height); }

void ContainerSortMulti::Awake() {
  // The columns are collected once, before sorting, so objects parented under the sorter later are
  // not taken for columns.
  puts.clear();
  for (engine::Transform* child : transform()->children()) puts.emplace_back(child);
}

void ContainerSortMulti::Sort(CollectableObjectBase* sortObj) {
  if (!sortObj) return;
  const std::size_t n = positions.size(), k = puts.size();
  // Without columns the sorter itself is the one column.
  engine::Transform* column = k > 0 && puts[n % k] ? puts[n % k].get() : transform();
  const std::size_t row = k > 0 ? n / k : n;
  const engine::Vec3 slot = engine::kVecUp * height * static_cast<float>(row);
  positions.push_back(slot);
  JumpInto(sortObj, column, slot, height);
}

void ContainerSortMulti::Describe(engine::FieldVisitor& v) { engine::Field(v, "height", height); }

// Records no slot, so SlotCount stays 0 and Free has nothing to remove.
void ContainerSortFree::Sort(CollectableObjectBase* sortObj) {
  if (!sortObj) return;
  engine::Transform* t = sortObj->transform();
  t->SetParent(transform(), true);
  const engine::Ref<CollectableObjectBase> held(sortObj);
  engine::Tweens::LocalJump(t, engine::kVecZero, 1.0f, 1, kJumpDuration).OnComplete([held] {
    CollectableObjectBase* o = held.get();
    if (!o) return;
    o->PlayPunchScaleTween();
    o->EnablePhysics();
    // Must follow EnablePhysics, which switches this collider on together with the rest.
    if (engine::Collider* own = o->selfCollider.get()) own->SetEnabled(false);
  });
}

void ContainerSortRecycle::Sort(CollectableObjectBase* sortObj) {
  if (!sortObj) return;
  // The slot's value is not used for placing; it is pushed so that the slot count matches the
  // container's and Free has one to remove.
  positions.push_back(engine::kVecZero);
  engine::Transform* t = sortObj->transform();
  t->SetParent(transform(), true);
  const engine::Ref<CollectableObjectBase> held(sortObj);
  engine::Tweens::Jump(t, transform()->position(), t->position().y, 1, kJumpDuration).OnComplete([held] {
    // The object leaves for the pool here while the container keeps its entry, which is why
    // SubRoom and Clear treat this sorter apart.
    if (CollectableObjectBase* o = held.get()) StackObjectManager::Instance()->RecycleCollectableObject(o);
  });
}
