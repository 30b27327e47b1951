#pragma once
// Registers the physics components with the class registry, so templates can name them
// (idempotent).

namespace engine {

void RegisterPhysicsClasses();

}  // namespace engine
