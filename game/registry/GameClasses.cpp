/*
 * Fills the engine's class registry in one pass by calling the register function of each module in
 * turn. The seven engine modules come first, then the sixteen groups of game classes. No state is
 * kept here and no result is returned.
 */
#include "game/registry/GameClasses.h"

#include "engine/anim/AnimClasses.h"
#include "engine/core/Runtime.h"
#include "engine/mesh/MeshClasses.h"
#include "engine/nav/NavClasses.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/ragdoll/RagdollClasses.h"
#include "engine/ui/UiClasses.h"
#include "game/characters/AIClasses.h"
#include "game/characters/SelfAnimClasses.h"
#include "game/core/CoreClasses.h"
#include "game/economy/EconomyClasses.h"
#include "game/effects/EffectsClasses.h"
#include "game/effects/MeshEffectsClasses.h"
#include "game/gameplay/GameplayClasses.h"
#include "game/gameplay/LevelClasses.h"
#include "game/guide/GuideClasses.h"
#include "game/input/CameraClasses.h"
#include "game/input/CharacterInputClasses.h"
#include "game/pixels/PixelsClasses.h"
#include "game/services/ServicesClasses.h"
#include "game/stacking/StackingClasses.h"
#include "game/ui/framework/UiFrameworkClasses.h"
#include "game/ui/windows/UiWindowsClasses.h"

// A new module needs both its header above and a call here, since including the header alone does
// not run its register function.
void RegisterGameClasses() {
  engine::RegisterCoreClasses();
  engine::RegisterPhysicsClasses();
  engine::RegisterRagdollClasses();
  engine::RegisterUiClasses();
  engine::RegisterAnimClasses();
  engine::RegisterNavClasses();
  engine::RegisterMeshClasses();
  // From here on the calls are the game's own; these functions sit outside the engine namespace.
  // Keep the sequence when adding one, because it sets the order in which the groups register.
  RegisterCoreRuntimeClasses();
  RegisterUiFrameworkClasses();
  RegisterEconomyClasses();
  RegisterAIClasses();
  RegisterCharacterInputClasses();
  RegisterPixelsClasses();
  RegisterUiWindowsClasses();
  RegisterCameraClasses();
  RegisterEffectsClasses();
  RegisterSelfAnimClasses();
  RegisterGuideClasses();
  RegisterServicesClasses();
  RegisterGameplayClasses();
  RegisterStackingClasses();
  RegisterMeshEffectsClasses();
  RegisterLevelClasses();
}
