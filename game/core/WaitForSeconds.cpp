#include "game/core/WaitForSeconds.h"

#include "game/core/Time.h"

namespace ORLEQ::Coroutine {

bool WaitForSeconds::Tick() {
  // Single precision on purpose: one counted second ends on the 51st pass, not the 50th.
  waitTime -= Time::deltaTime;
  if (waitTime > 0) return false;
  waitTime = saveTime;
  return true;
}

}  // namespace ORLEQ::Coroutine
