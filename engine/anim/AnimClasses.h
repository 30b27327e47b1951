#pragma once
// Registers the animation module's classes (the animator, its controller record, state
// behaviours) with their authored fields (idempotent).

namespace engine {

void RegisterAnimClasses();

}  // namespace engine
