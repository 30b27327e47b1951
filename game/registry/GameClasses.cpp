#include "game/registry/GameClasses.h"

#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/ragdoll/RagdollClasses.h"
#include "engine/ui/UiClasses.h"
#include "game/core/CoreClasses.h"
#include "game/economy/EconomyClasses.h"
#include "game/pixels/PixelsClasses.h"
#include "game/effects/EffectsClasses.h"
#include "game/gameplay/GameplayClasses.h"
#include "game/gameplay/LevelClasses.h"
#include "game/input/CameraClasses.h"
#include "game/ui/framework/UiFrameworkClasses.h"

void RegisterGameClasses() {
  engine::RegisterCoreClasses();
  engine::RegisterPhysicsClasses();
  engine::RegisterRagdollClasses();
  engine::RegisterUiClasses();
  RegisterCoreRuntimeClasses();
  RegisterUiFrameworkClasses();
  RegisterEconomyClasses();
  RegisterPixelsClasses();
  RegisterCameraClasses();
  RegisterEffectsClasses();
  RegisterGameplayClasses();
  RegisterLevelClasses();
}
