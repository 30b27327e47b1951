#include "game/core/Coroutine.h"

namespace ORLEQ::Coroutine {
namespace {

// Marks a step as running, and drops the task afterwards if it was stopped meanwhile (also when
// the step throws).
class StepScope {
public:
  StepScope(bool& stepping, bool& stopAsked, Routine& routine)
      : stepping_(stepping), stopAsked_(stopAsked), routine_(routine) {
    stepping_ = true;
  }
  ~StepScope() {
    stepping_ = false;
    if (stopAsked_) routine_ = Routine();
  }
  StepScope(const StepScope&) = delete;
  StepScope& operator=(const StepScope&) = delete;

private:
  bool& stepping_;
  bool& stopAsked_;
  Routine& routine_;
};

}  // namespace

bool Coroutine::MoveNext() {
  if (!_routine) return false;
  const StepScope scope(stepping_, stopAsked_, _routine);
  if (IWait* wait = _routine.CurrentWait(); wait && !wait->Tick()) return !stopAsked_;
  return _routine.MoveNext() && !stopAsked_;
}

void Coroutine::Stop() {
  if (stepping_) stopAsked_ = true;
  else _routine = Routine();
}

}  // namespace ORLEQ::Coroutine
