#pragma once
// ParticleModule: steps every enabled particle system once per frame, after the Update pass, in
// the order the systems were enabled.

#include "engine/core/EngineModule.h"

namespace engine {

class ParticleModule : public EngineModule {
public:
  // The running module, made on first use; nullptr without a runtime.
  static ParticleModule* Get();
  void AfterUpdate(float deltaTime) override;
};

}  // namespace engine
