/*
 * Makes ParticleSystem known to the class registry under its short and its qualified name.
 */
#include "engine/particles/ParticleClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

void RegisterParticleClasses() {
  ClassRegistry::Instance().Register<ParticleSystem>("ParticleSystem", "Engine.ParticleSystem");
}

}  // namespace engine
