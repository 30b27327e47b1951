#pragma once
// Singleton<T>: base of the plain managers, made on first use and kept for the whole run: the end
// of the runtime it was made in deletes it (one made without a runtime stays for the process), so
// the next runtime in the process makes a fresh one instead of keeping the last run's windows,
// pools and listeners.
//
// T declares a parameterless constructor that is not public and befriends Singleton<T>, so that
// nothing but Instance() makes one. Creation happens under a per-T lock, so first use is safe from
// any thread; everything after it belongs to the main thread.

#include <mutex>
#include <type_traits>

#include "engine/core/RuntimeEnd.h"

namespace ORLEQ::Manager {

template <class T>
class Singleton {
public:
  // The one instance, made on the first call.
  static T& Instance() {
    static_assert(HasNonPublicParameterlessConstructor(), "No NonPublic constructor without 0 parameter");
    std::lock_guard<std::mutex> lock(locker);
    if (!_instance) {
      _instance = new T();
      engine::AtRuntimeEnd(&Forget);
    }
    return *_instance;
  }

  // Whether T has the constructor Instance() needs: parameterless and not public. Evaluated here,
  // where a befriended T grants access.
  static consteval bool HasNonPublicParameterlessConstructor() {
    return !std::is_default_constructible_v<T> && requires { new T(); };
  }

protected:
  Singleton() = default;
  ~Singleton() = default;
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

private:
  static void Forget() {
    T* gone = nullptr;
    {
      std::lock_guard<std::mutex> lock(locker);
      gone = _instance;
      _instance = nullptr;
    }
    // Outside the lock, should the manager's own teardown ask for Instance().
    delete gone;
  }

  static inline T* _instance = nullptr;
  static inline std::mutex locker;
};

}  // namespace ORLEQ::Manager
