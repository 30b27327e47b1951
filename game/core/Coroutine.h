#pragma once
// Coroutine: the handle of one task started on the task engine, and the object it belongs to.

#include "engine/base/OwnerToken.h"
#include "game/core/Routine.h"

namespace ORLEQ::Coroutine {

class Coroutine {
public:
  explicit Coroutine(Routine routine, engine::OwnerToken owner = {}) : _routine(std::move(routine)), owner_(owner) {}
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;

  // One step with wait handling: while the handed-back wait object is not over, only ticks it;
  // once it is over, runs the next step in the same call. False once the task has ended or was
  // stopped.
  bool MoveNext();
  // Forgets the task, destroying its frame; the next MoveNext() returns false. Asked from inside
  // the task's own step, it takes effect when that step returns.
  void Stop();
  // False once the object the task belongs to is gone (a task without owner is always alive).
  bool OwnerAlive() const { return owner_.Alive(); }

private:
  Routine _routine;
  engine::OwnerToken owner_;
  bool stepping_ = false;
  bool stopAsked_ = false;
};

}  // namespace ORLEQ::Coroutine
