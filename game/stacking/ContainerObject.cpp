/*
 * Holds a stack of collectables and keeps the sorter's slots, the stored count and the room-change
 * listeners in step with it. Objects enter through AddRoom() and leave through SubRoom(), and both
 * end in Changed(), which notifies and saves. The stored count is rebuilt through the same
 * AddRoom() path, either by Start() or by the loading task that runs Load(). Awake() has to come
 * first, because it sets the key, sorter and limit the rest relies on. Under a recycling sorter
 * the entries serve only as a count, since their objects have already returned to the pool.
 */
#include "game/stacking/ContainerObject.h"

#include <algorithm>
#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/Extend.h"
#include "game/core/PlayerPrefsHelp.h"
#include "game/resources/ResourceCollection.h"
#include "game/stacking/CollectableObjectBase.h"
#include "game/stacking/ContainerRoomLimit.h"
#include "game/stacking/ContainerSortBase.h"
#include "game/stacking/StackObjectManager.h"

namespace {

// The live containers by storage key: two containers under one key would overwrite each other's
// count, which content must not do.
std::map<std::string, engine::Ref<ContainerObject>>& LiveIDs() {
  static std::map<std::string, engine::Ref<ContainerObject>> ids;
  return ids;
}

}  // namespace

void ContainerObject::Awake() {
  ID_ = PlayerPrefsHelp::GetComponentID(this);
  engine::Ref<ContainerObject>& holder = LiveIDs()[ID_];
  // The first live container keeps the key and a later one is only reported. An empty entry, or
  // one that already points here, is taken over.
  if (holder && holder.get() != this)
    Extend::Error(
        fmt::format("ContainerObject {0}: {1} stores its count under the same key", ID_, holder->gameObject()->name()));
  else holder = this;
  containerSortBase_ = GetComponent<ContainerSortBase>();
  // Recycling is the default when the object carries no sorter, so Recycles() is then true.
  if (!containerSortBase_) containerSortBase_ = gameObject()->AddComponent<ContainerSortRecycle>();
  roomLimit_ = GetComponent<ContainerRoomLimit>();
  // Registered last, because Load() reads ID_ and roomLimit_ through StoredRoom().
  if (asynLoad) ORLEQ::Manager::ResourceCollection::Instance().Regist(this, order());
}

void ContainerObject::Start() {
  if (asynLoad) return;
  // Read once before the loop, because each AddRoom() saves the running count under the same key:
  // with 5 stored, the first call already overwrites it with 1.
  const int count = StoredRoom();
  for (int i = 0; i < count; ++i) AddRoom(transform()->position());
}

ContainerSortBase* ContainerObject::containerSortBase() const { return containerSortBase_.get(); }

ContainerRoomLimit* ContainerObject::roomLimit() const { return roomLimit_.get(); }

bool ContainerObject::ReachMaxRoom() const {
  const ContainerRoomLimit* limit = roomLimit_.get();
  return limit && Room() >= limit->Value();
}

bool ContainerObject::Recycles() const { return dynamic_cast<ContainerSortRecycle*>(containerSortBase_.get()); }

int ContainerObject::StoredRoom() const {
  const int stored = PlayerPrefsHelp::GetInt(ID_, 0);
  const int limit = roomLimit_ ? roomLimit_->Value() : kMaxRestoredRoom;
  // With a limit of 8, a stored 12 becomes 8 and a stored -3 becomes 0. The inner max keeps the
  // upper bound from falling below the lower one, which std::clamp requires.
  const int count = std::clamp(stored, 0, std::max(0, limit));
  if (count != stored)
    Extend::Error(fmt::format("ContainerObject {0}: stored count {1} is outside 0..{2}; restoring {3}", ID_, stored,
                              limit, count));
  return count;
}

void ContainerObject::Changed() {
  onRoomChange(Room());
  // Room() is read again after the listeners ran, so a change made by one of them is what gets
  // stored.
  PlayerPrefsHelp::Save(ID_, Room());
}

bool ContainerObject::AddRoom(CollectableObjectBase* collectableObjectBase) {
  // Refusal comes before anything is touched, so the caller still has the object as it was.
  if (!collectableObjectBase || ReachMaxRoom()) return false;
  collections.emplace_back(collectableObjectBase);
  // Physics goes off before sorting, so a sorter that wants the object physical again has the last
  // word.
  collectableObjectBase->DisablePhysics();
  if (ContainerSortBase* sorter = containerSortBase_.get()) sorter->Sort(collectableObjectBase);
  Changed();
  return true;
}

bool ContainerObject::AddRoom(engine::Vec3 position) {
  // Checked before asking the pool; an object created for a full container would be left in the
  // scene with no holder.
  if (ReachMaxRoom()) return false;
  CollectableObjectBase* obj =
      StackObjectManager::Instance()->GetCollectableObject(stackObjectType, position, engine::kQuatIdentity);
  return obj && AddRoom(obj);
}

CollectableObjectBase* ContainerObject::SubRoom() {
  if (Room() <= 0) return nullptr;
  CollectableObjectBase* obj = nullptr;
  if (Recycles()) {
    // The held objects went back to the pool when they landed; a new one stands in for the top.
    obj = StackObjectManager::Instance()->GetCollectableObject(stackObjectType, transform()->position(),
                                                               engine::kQuatIdentity);
  } else {
    obj = collections.back().get();
  }
  collections.pop_back();
  // Sort() and Free() are paired with adding and removing an entry, so the next object lands in
  // the slot just vacated.
  if (ContainerSortBase* sorter = containerSortBase_.get()) sorter->Free();
  Changed();
  return obj;
}

void ContainerObject::RegistOnRoomChangeAction(RoomChange::CallbackType cb) {
  if (asynLoad) {
    // While the loader is still refilling, the count is incomplete, so the first report of the
    // current value waits for completion. Changes made meanwhile still reach the callback through
    // onRoomChange.
    ORLEQ::Manager::ResourceCollection::Instance().RegistOnCompleteAction({this, [this, cb] { cb(Room()); }});
  } else {
    cb(Room());
  }
  // The move must stay last, since both branches above still use cb.
  onRoomChange += std::move(cb);
}

void ContainerObject::FreshOnRoomChangeAction() {
  if (!onRoomChange.Empty()) onRoomChange(Room());
}

void ContainerObject::Clear() {
  // Decided once, before the loop, because it determines whether the entries still belong to this
  // container.
  const bool recycles = Recycles();
  while (!collections.empty()) {
    // A recycling container's entries are back in the pool already, maybe handed out again.
    CollectableObjectBase* obj = collections.back().get();
    collections.pop_back();
    if (!recycles && obj) StackObjectManager::Instance()->RecycleCollectableObject(obj);
  }
  if (ContainerSortBase* sorter = containerSortBase_.get()) sorter->Clear();
  PlayerPrefsHelp::Save(ID_, 0);
}

// The stored count is taken here, before the task's first AddRoom() overwrites it.
ORLEQ::Coroutine::Routine ContainerObject::Load() { return LoadTask(engine::Ref<ContainerObject>(this), StoredRoom()); }

ORLEQ::Coroutine::Routine ContainerObject::LoadTask(engine::Ref<ContainerObject> self, int count) {
  for (int added = 0; added < count; ++added) {
    // Looked up again after every yield, because the container can be destroyed between frames;
    // the task then ends quietly.
    ContainerObject* container = self.get();
    if (!container) co_return;
    container->AddRoom(container->transform()->position());
    co_yield nullptr;
  }
}

void ContainerObject::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "stackObjectType", stackObjectType);
  engine::Field(v, "asynLoad", asynLoad);
}
