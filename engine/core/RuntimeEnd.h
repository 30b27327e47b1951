#pragma once
// Work for the end of the current runtime, for state that outlives it: the singletons and caches
// of a layer above the engine, which the engine does not know. A second runtime in the same
// process (tests, benchmarks) then starts from the same state as the first did.

#include <functional>

namespace engine {

// Keeps `work` for the end of the current runtime: it runs once the runtime's world and modules are
// gone, while its stored settings are still open, the latest given first; work given meanwhile runs
// too. Without a runtime nothing is kept and the result is false: that state lives as long as the
// process.
bool AtRuntimeEnd(std::function<void()> work);

}  // namespace engine
