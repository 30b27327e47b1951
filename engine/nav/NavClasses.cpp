/*
 * Enters the navigation component types in the class registry, each under a short name and an
 * "Engine." name.
 */
#include "engine/nav/NavClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/RefType.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/OffMeshLink.h"

namespace engine {

void RegisterNavClasses() {
  auto& r = ClassRegistry::Instance();
  r.Register<NavMeshSurface>("NavMeshSurface", "Engine.NavMeshSurface");
  r.Register<NavMeshAgent>("NavMeshAgent", "Engine.NavMeshAgent");
  r.Register<OffMeshLink>("OffMeshLink", "Engine.OffMeshLink");
}

}  // namespace engine
