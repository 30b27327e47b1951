#pragma once
// Work for the end of the current runtime. State a run keeps belongs in RuntimeState, whose slots
// end this way; this is for work beside them, in the same order.

#include <functional>

namespace engine {

// Keeps `work` for the end of the current runtime: it runs once the runtime's world and modules are
// gone, while its stored settings are still open, the latest given first; work given meanwhile runs
// too. Without a runtime nothing is kept and the result is false: that state lives as long as the
// process.
bool AtRuntimeEnd(std::function<void()> work);

}  // namespace engine
