#pragma once
// RuntimeState: what a run keeps beside its world — managers, caches, flags, settings of a
// service — in typed slots made on first use. A slot belongs to the runtime current when it was
// made: that runtime's end deletes it, the latest made first, once the world and the modules are
// gone and while the stored settings are still open (AtRuntimeEnd is how). Without a runtime the
// slot is the process's and stays. So a second runtime in a process starts where the first did,
// and no layer writes a reset of its own.
//
// The main thread owns the runtime: a lookup in its store takes no lock, only an index.

#include <cstddef>
#include <mutex>
#include <vector>

namespace engine {

class RuntimeState {
public:
  RuntimeState() = default;
  RuntimeState(const RuntimeState&) = delete;
  RuntimeState& operator=(const RuntimeState&) = delete;

  // The current runtime's T, value-initialised on first use; without a runtime, the process's
  // (made under a lock there, so first use without a runtime is safe from any thread).
  template <class T> static T& Get() {
    if (RuntimeState* run = OfRuntime()) return run->Slot<T>(true);
    std::lock_guard<std::recursive_mutex> lock(ProcessLock());
    return Process().Slot<T>(false);
  }

private:
  // The current runtime's store; none without a runtime.
  static RuntimeState* OfRuntime();
  static RuntimeState& Process();
  static std::recursive_mutex& ProcessLock();

  template <class T> T& Slot(bool endsWithRuntime) {
    const std::size_t id = Id<T>();
    if (id < slots_.size() && slots_[id].value) return *static_cast<T*>(slots_[id].value);
    T* made = new T();
    Keep(
        id, made, [](void* value) { delete static_cast<T*>(value); }, endsWithRuntime);
    return *made;
  }
  // Each slot type's index, the same in every store of the process.
  template <class T> static std::size_t Id() {
    static const std::size_t id = NextId();
    return id;
  }
  static std::size_t NextId();

  using Drop = void (*)(void*);
  void Keep(std::size_t id, void* value, Drop drop, bool endsWithRuntime);
  void Forget(std::size_t id);

  struct Kept {
    void* value = nullptr;
    Drop drop = nullptr;
  };
  std::vector<Kept> slots_;
};

}  // namespace engine
