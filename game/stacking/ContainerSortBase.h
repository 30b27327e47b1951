#pragma once
// ContainerSortBase and its strategies: where an object added to a container goes. Every move is a
// jump of one bounce lasting 0.3 s; `positions` are the slots handed out, last on top.
//
// ContainerSortSingle: one column above the sorter, `height` apart.
// ContainerSortMulti: the sorter's direct children are columns, filled in turn; each full pass
//   over them stacks one `height` higher.
// ContainerSortFree: objects drop in loose and become physical again (their own collider off).
// ContainerSortRecycle: objects jump into the sorter and go back to the pool; only the count stays.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class CollectableObjectBase;

class ContainerSortBase : public engine::MonoBehaviour {
public:
  virtual void Sort(CollectableObjectBase* sortObj) = 0;
  // Gives back the top slot, when there is one.
  virtual void Free();
  virtual void Clear();
  int SlotCount() const { return static_cast<int>(positions.size()); }

protected:
  static constexpr float kJumpDuration = 0.3f;
  // Re-parents `obj` here keeping its world place, jumps it in local space to `slot` and turns it
  // upright; punches its scale on landing.
  void JumpInto(CollectableObjectBase* obj, engine::Transform* parent, engine::Vec3 slot, float jumpHeight);

  std::vector<engine::Vec3> positions;
};

class ContainerSortSingle : public ContainerSortBase {
public:
  float height = 0.0f;
  void Sort(CollectableObjectBase* sortObj) override;
  void Describe(engine::FieldVisitor& visitor) override;
};

class ContainerSortMulti : public ContainerSortBase {
public:
  float height = 0.0f;
  void Sort(CollectableObjectBase* sortObj) override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  std::vector<engine::Ref<engine::Transform>> puts;
};

class ContainerSortFree : public ContainerSortBase {
public:
  void Sort(CollectableObjectBase* sortObj) override;
};

class ContainerSortRecycle : public ContainerSortBase {
public:
  void Sort(CollectableObjectBase* sortObj) override;
};
