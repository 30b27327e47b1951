/*
 * Adds the character components to the engine's class registry under string names. The last
 * argument, where given, names the base class, and each such base is registered before the classes
 * that name it; to keep that order, a new subclass goes below its base.
 */
#include "game/characters/AIClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/RefType.h"
#include "game/characters/Foot.h"
#include "game/characters/HeadIK.h"
#include "game/characters/LimbsIK.h"
#include "game/characters/LimbsIKOffset.h"
#include "game/characters/Patrol.h"
#include "game/characters/TestAI.h"
#include "game/characters/TestAI2.h"

void RegisterAIClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<AIBase>("AIBase");
  registry.Register<AIBehaviour>("AIBehaviour", "", {}, "AIBase");
  registry.Register<AgentLocomotion>("AgentLocomotion", "", {}, "AIBehaviour");
  registry.Register<TestAI>("TestAI", "", {}, "AgentLocomotion");
  registry.Register<TestAI2>("TestAI2", "", {}, "AgentLocomotion");
  registry.Register<Patrol>("Patrol");
  registry.Register<HeadIK>("HeadIK");
  registry.Register<LimbsIK>("LimbsIK");
  registry.Register<LimbsIKOffset>("LimbsIKOffset");
  registry.Register<Foot>("Foot");
}
