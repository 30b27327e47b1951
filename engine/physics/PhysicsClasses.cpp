/*
 * Enters the physics components in the shared class registry, each under a short name and an
 * "Engine." name. Collider is entered before the three shapes that name it as their base;
 * Rigidbody and BoxCollider2D name none.
 */
#include "engine/physics/PhysicsClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsClasses() {
  auto& r = ClassRegistry::Instance();
  r.Register<Collider>("Collider", "Engine.Collider");
  r.Register<BoxCollider>("BoxCollider", "Engine.BoxCollider", {}, "Collider");
  r.Register<SphereCollider>("SphereCollider", "Engine.SphereCollider", {}, "Collider");
  r.Register<MeshCollider>("MeshCollider", "Engine.MeshCollider", {}, "Collider");
  r.Register<Rigidbody>("Rigidbody", "Engine.Rigidbody");
  r.Register<BoxCollider2D>("BoxCollider2D", "Engine.BoxCollider2D");
}

}  // namespace engine
