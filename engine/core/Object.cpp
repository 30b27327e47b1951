#include "engine/core/Object.h"

#include <cassert>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// A slot holds only its object: a live object knows its own generation (in its handle), and a
// free slot's next generation waits in the free list. So every object of a big scene (a cube in the
// box makes six to eight) costs the table one pointer.
struct FreeSlot {
  std::uint32_t index;
  std::uint32_t generation;  // the next object's
};

struct Table {
  std::vector<Object*> objects{nullptr};  // slot 0 stands for "none"
  std::vector<FreeSlot> free;
  std::size_t live = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

std::int64_t nextInstanceId = 0;

// Owner tokens are slot handles: the base layer asks the table whether one is still alive.
const bool ownerCheckInstalled = [] {
  OwnerToken::check = [](std::uint32_t index, std::uint32_t generation) {
    return ObjectTable::Resolve({index, generation}) != nullptr;
  };
  return true;
}();

}  // namespace

ObjectHandle ObjectTable::Add(Object* object) {
  Table& t = TheTable();
  ObjectHandle handle{static_cast<std::uint32_t>(t.objects.size()), 1};
  assert(object && "the table holds objects, never none");
  if (!t.free.empty()) {
    handle = {t.free.back().index, t.free.back().generation};
    t.free.pop_back();
    assert(!t.objects[handle.index] && "a slot on the free list holds no object");
    t.objects[handle.index] = object;
  } else {
    t.objects.push_back(object);
  }
  ++t.live;
  return handle;
}

void ObjectTable::Remove(ObjectHandle handle) {
  Table& t = TheTable();
  if (Resolve(handle) == nullptr) return;
  assert(t.live > 0 && "more objects leave the table than joined it");
  t.objects[handle.index] = nullptr;
  t.free.push_back({handle.index, handle.generation + 1});
  --t.live;
}

Object* ObjectTable::Resolve(ObjectHandle handle) {
  const Table& t = TheTable();
  if (handle.index == 0 || handle.index >= t.objects.size()) return nullptr;
  Object* o = t.objects[handle.index];
  return o && o->handle().generation == handle.generation ? o : nullptr;
}

std::size_t ObjectTable::LiveCount() { return TheTable().live; }

const std::string& Object::name() const {
  static const std::string none;
  return none;
}

Object::Object() : handle_(ObjectTable::Add(this)), instanceId_(++nextInstanceId) {}

Object::~Object() { ObjectTable::Remove(handle_); }

void Object::Destroy(Object* object, float delay) {
  if (World* w = World::Current()) w->Destroy(object, delay, Time::timeAsDouble());
}

void Object::DestroyImmediate(Object* object) {
  if (World* w = World::Current()) w->DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
  if (World* w = World::Current()) w->SetPersistent(object);
}

}  // namespace engine
