/*
 * Registers the engine's particle classes, then the effects manager and the run effect, in the
 * shared class registry by name.
 */
#include "game/effects/EffectsClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/particles/ParticleClasses.h"
#include "game/effects/FXManager.h"
#include "game/effects/RunFX.h"

void RegisterEffectsClasses() {
  engine::RegisterParticleClasses();
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<FXManager>("FXManager");
  registry.Register<RunFX>("RunFX");
}
