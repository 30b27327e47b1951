#pragma once
// Registers the particle module's classes (idempotent).

namespace engine {

void RegisterParticleClasses();

}  // namespace engine
