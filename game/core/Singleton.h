#pragma once
// Singleton<T>: base of the plain managers, made on first use and kept in the current runtime's
// state (engine/core/RuntimeState.h): the runtime's end deletes it, so the next runtime in the
// process makes a fresh one instead of keeping the last run's windows, pools and listeners. Without
// a runtime there is one for the process, which stays.
//
// T declares a parameterless constructor that is not public and befriends Singleton<T>, so that
// nothing but Instance() makes one. A runtime's belongs to the main thread, as the runtime does;
// first use without a runtime is safe from any thread.

#include <type_traits>

#include "engine/core/RuntimeState.h"

namespace ORLEQ::Manager {

template <class T> class Singleton {
public:
  // The one instance, made on the first call.
  static T& Instance() {
    static_assert(HasNonPublicParameterlessConstructor(), "No NonPublic constructor without 0 parameter");
    return *engine::RuntimeState::Get<Held>().made;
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
  // The runtime state's slot: a member of Singleton<T>, so T's constructor is open to it.
  struct Held {
    Held() : made(new T()) {}
    ~Held() { delete made; }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    T* made;
  };
};

}  // namespace ORLEQ::Manager
