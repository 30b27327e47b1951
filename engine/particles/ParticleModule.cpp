#include "engine/particles/ParticleModule.h"

#include "engine/base/EnabledRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleModule* ParticleModule::Get() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Module<ParticleModule>() : nullptr;
}

void ParticleModule::AfterUpdate(float deltaTime) {
  // A step never enables or disables systems, so the list is stable while it is walked.
  for (ParticleSystem* system : EnabledRegistry<ParticleSystem>::items()) system->Simulate(deltaTime);
}

}  // namespace engine
