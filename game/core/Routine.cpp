/*
 * Steps a coroutine frame and reads what its last co_yield handed back from the promise.
 */
#include "game/core/Routine.h"

namespace ORLEQ::Coroutine {

bool Routine::MoveNext() {
  if (!handle_ || handle_.done()) return false;
  handle_.resume();
  if (std::exception_ptr failure = std::exchange(handle_.promise().failure, nullptr)) std::rethrow_exception(failure);
  return !handle_.done();
}

const std::any& Routine::Current() const {
  static const std::any nothing;
  return handle_ ? handle_.promise().current : nothing;
}

IWait* Routine::CurrentWait() const {
  if (!handle_) return nullptr;
  // The pointer form of any_cast gives null for another type instead of throwing.
  IWait* const* wait = std::any_cast<IWait*>(&handle_.promise().current);
  return wait ? *wait : nullptr;
}

}  // namespace ORLEQ::Coroutine
