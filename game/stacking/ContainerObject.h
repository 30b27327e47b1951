#pragma once
// ContainerObject: a stack of collectables on a carrier or a shelf whose count survives restarts.
//
// The count is stored under the component's path name after every change. At start the container
// is refilled with that many new pool objects: at once before its first tick, or, with `asynLoad`,
// one per frame by the start-up loader. A stored count below 0 or above the container's limit
// (a damaged settings file) is reported and clamped; without a limit at most kMaxRestoredRoom are
// rebuilt.

#include <vector>

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/resources/IResource.h"
#include "game/stacking/StackObjectType.h"

class CollectableObjectBase;
class ContainerRoomLimit;
class ContainerSortBase;

class ContainerObject : public engine::MonoBehaviour, public IResource {
public:
  using RoomChange = engine::Delegate<void(int)>;
  static constexpr int kMaxRestoredRoom = 10000;

  StackObjectType stackObjectType = StackObjectType::None;
  bool asynLoad = false;

  int Room() const { return static_cast<int>(collections.size()); }
  bool Empty() const { return Room() <= 0; }
  bool ReachMaxRoom() const;
  int order() const override { return 0; }
  ContainerSortBase* containerSortBase() const;
  ContainerRoomLimit* roomLimit() const;
  const std::string& ID() const { return ID_; }

  // False when full; the object then stays where it is.
  bool AddRoom(CollectableObjectBase* collectableObjectBase);
  // A new object of the container's type at `position`; false (and no object made) when full.
  bool AddRoom(engine::Vec3 position);
  // The top object, or none when empty.
  CollectableObjectBase* SubRoom();
  void RegistOnRoomChangeAction(RoomChange::CallbackType onRoomChange);
  void FreshOnRoomChangeAction();
  void Clear();
  ORLEQ::Coroutine::Routine Load() override;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void Start() override;

private:
  static ORLEQ::Coroutine::Routine LoadTask(engine::Ref<ContainerObject> self, int count);
  bool Recycles() const;
  // The stored count, reported and clamped when outside 0..limit.
  int StoredRoom() const;
  void Changed();

  std::string ID_;
  std::vector<engine::Ref<CollectableObjectBase>> collections;
  engine::Ref<ContainerSortBase> containerSortBase_;
  engine::Ref<ContainerRoomLimit> roomLimit_;
  RoomChange onRoomChange;
};
