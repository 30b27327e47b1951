/*
 * Enters the ragdoll components in the shared ClassRegistry under string names; Joint is
 * registered first, ahead of the two joint types that name it in their last argument.
 */
#include "engine/ragdoll/RagdollClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/ragdoll/CharacterJoint.h"
#include "engine/ragdoll/HingeJoint.h"
#include "engine/ragdoll/PuppetMaster.h"

namespace engine {

void RegisterRagdollClasses() {
  auto& registry = ClassRegistry::Instance();
  registry.Register<Joint>("Joint");
  registry.Register<HingeJoint>("HingeJoint", "", {}, "Joint");
  registry.Register<CharacterJoint>("CharacterJoint", "", {}, "Joint");
  registry.Register<PuppetMaster>("PuppetMaster");
}

}  // namespace engine
