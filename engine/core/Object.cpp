#include "engine/core/Object.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};

struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 stands for "none"
  std::vector<std::uint32_t> free;
  std::size_t live = 0;
};

Table& TheTable() {
  static Table table;
  return table;
}

std::int64_t nextInstanceId = 0;

}  // namespace

ObjectHandle ObjectTable::Add(Object* object) {
  Table& t = TheTable();
  std::uint32_t index;
  if (!t.free.empty()) {
    index = t.free.back();
    t.free.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  t.slots[index].object = object;
  ++t.live;
  return {index, t.slots[index].generation};
}

void ObjectTable::Remove(ObjectHandle handle) {
  Table& t = TheTable();
  if (handle.index == 0 || handle.index >= t.slots.size()) return;
  Slot& s = t.slots[handle.index];
  if (s.generation != handle.generation) return;
  s.object = nullptr;
  ++s.generation;
  t.free.push_back(handle.index);
  --t.live;
}

Object* ObjectTable::Resolve(ObjectHandle handle) {
  const Table& t = TheTable();
  if (handle.index == 0 || handle.index >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[handle.index];
  return s.generation == handle.generation ? s.object : nullptr;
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
