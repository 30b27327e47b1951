/*
 * Lists both start-up components in the class registry under their class names, where lookups by
 * type find them.
 */
#include "game/services/ServicesClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/services/FBInitializer.h"
#include "game/services/GAInitializer.h"

void RegisterServicesClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<FBInitializer>("FBInitializer");
  registry.Register<GAInitializer>("GAInitializer");
}
