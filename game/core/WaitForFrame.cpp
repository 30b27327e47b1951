/*
 * Counts down before comparing, so a wait of 3 ends on the third Tick().
 */
#include "game/core/WaitForFrame.h"

namespace ORLEQ::Coroutine {

bool WaitForFrame::Tick() { return --waitFrame <= 0; }

}  // namespace ORLEQ::Coroutine
