#pragma once
// Routine: a frame-stepped task written as a C++20 coroutine. Each MoveNext() runs the body up to
// its next co_yield, which hands back nothing (co_yield nullptr: go on next pass), a wait object
// (co_yield someWait: stay parked until it is over; the object must live in the coroutine's frame
// while it is handed back) or any other value (treated like nothing by the task engine).
//
// The Routine owns the coroutine frame: destroying or reassigning it destroys the frame, whatever
// step it is parked at. A failure thrown by the body ends the task and is rethrown from the
// MoveNext() that ran it.
//
// Coroutine lambdas must not capture by reference what does not outlive the task; take such things
// as parameters, which the frame keeps by value.

#include <any>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <type_traits>
#include <utility>

#include "engine/base/BlockPool.h"
#include "game/core/IWait.h"

namespace ORLEQ::Coroutine {

class Routine {
public:
  struct promise_type {
    // Declared, so that the promise is no aggregate: the compiler would otherwise try to build it
    // from the coroutine's arguments.
    promise_type() = default;

    // Tasks start and end every frame (each delayed call is one): their frames come from the
    // block pool, not the heap.
    static void* operator new(std::size_t size) { return engine::BlockPool::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { engine::BlockPool::Release(frame, size); }

    // Empty for nothing; an IWait* for a wait object; else the value handed back.
    std::any current;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }

    std::suspend_always yield_value(std::nullptr_t) noexcept {
      current.reset();
      return {};
    }
    std::suspend_always yield_value(IWait& wait) noexcept {
      current = &wait;
      return {};
    }
    std::suspend_always yield_value(IWait* wait) noexcept {
      current = wait;
      return {};
    }
    template <class T>
    requires(!std::is_convertible_v<std::remove_cvref_t<T>*, IWait*> &&
             !std::is_convertible_v<std::remove_cvref_t<T>, IWait*>) std::suspend_always yield_value(T&& value) {
      current = std::forward<T>(value);
      return {};
    }

    // The frame's locals are gone once the body ends: nothing handed back may be read after.
    void return_void() noexcept { current.reset(); }
    void unhandled_exception() noexcept {
      current.reset();
      failure = std::current_exception();
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Routine dropped(std::move(*this));
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs the next step. False once the body has ended (now or before); true when it stopped at a
  // co_yield.
  bool MoveNext();

  // What the last step handed back (see promise_type::current).
  const std::any& Current() const;
  // The wait object the last step handed back, or nullptr.
  IWait* CurrentWait() const;

  // False for an empty (default or moved-from) routine.
  explicit operator bool() const { return static_cast<bool>(handle_); }

private:
  using Handle = std::coroutine_handle<promise_type>;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

}  // namespace ORLEQ::Coroutine
