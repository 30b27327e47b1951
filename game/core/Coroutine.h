#pragma once
// Coroutine: the handle of one task started on the task engine.

#include "game/core/Routine.h"

namespace ORLEQ::Coroutine {

class Coroutine {
public:
  explicit Coroutine(Routine routine) : _routine(std::move(routine)) {}
  Coroutine(const Coroutine&) = delete;
  Coroutine& operator=(const Coroutine&) = delete;

  // One step with wait handling: while the handed-back wait object is not over, only ticks it;
  // once it is over, runs the next step in the same call. False once the task has ended or was
  // stopped.
  bool MoveNext();
  // Forgets the task, destroying its frame; the next MoveNext() returns false. Asked from inside
  // the task's own step, it takes effect when that step returns.
  void Stop();

private:
  Routine _routine;
  bool stepping_ = false;
  bool stopAsked_ = false;
};

}  // namespace ORLEQ::Coroutine
