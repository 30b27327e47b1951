#include "engine/core/RuntimeState.h"

#include <atomic>

#include "engine/core/RuntimeEnd.h"

namespace engine {

std::size_t RuntimeState::NextId() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

RuntimeState& RuntimeState::Process() {
  // Kept to the very end of the process: static destructors may still ask.
  static RuntimeState* const process = new RuntimeState();
  return *process;
}

std::recursive_mutex& RuntimeState::ProcessLock() {
  // Recursive: a T made there may ask for another slot while it is made.
  static std::recursive_mutex* const lock = new std::recursive_mutex();
  return *lock;
}

void RuntimeState::Keep(std::size_t id, void* value, Drop drop, bool endsWithRuntime) {
  if (id >= slots_.size()) slots_.resize(id + 1);
  slots_[id] = {value, drop};
  // This is the current runtime's store (Get): its end forgets the slot.
  if (endsWithRuntime) AtRuntimeEnd([this, id] { Forget(id); });
}

void RuntimeState::Forget(std::size_t id) {
  // Emptied before the value goes, so a destructor that asks for its own slot gets a fresh one.
  const Kept kept = slots_[id];
  slots_[id] = {};
  kept.drop(kept.value);
}

}  // namespace engine
