#pragma once
// Registers the ragdoll module's components (joints and the puppet controller).

namespace engine {

void RegisterRagdollClasses();

}  // namespace engine
