#pragma once
// PhysicsWorld: the engine module that owns the Bullet world and keeps it in step with the scene.
//
// Each fixed step: bring Bullet up to date (new, changed and removed colliders and bodies, moved
// transforms, settings), apply forces, step, write dynamic bodies' poses to their transforms, then
// send the trigger and collision messages of the contacts that ended and began in that step.
// Messages are sent after Bullet has finished, in the order the colliders joined the world, so
// handlers may move, disable or destroy anything. A collider that leaves the world (disabled,
// deactivated, destroyed) ends its contacts without exit messages.
//
// Components reach their world through Current(); it is made on first use by the current runtime.
// Single-threaded; everything is deterministic for the same scene and input.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TransformLookup.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btCollisionObject;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btRigidBody;

namespace engine {

class BoxCollider2D;
class Collider;
class ContactTracker;
class Rigidbody;
struct BodyBinding;
struct ColliderBinding;
struct ColliderShape;
struct SyncQueue;
class Transform;

class PhysicsWorld final : public EngineModule {
public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The current runtime's world, made on first use; nullptr without a runtime.
  static PhysicsWorld* Current();
  // The current runtime's world if it was ever made.
  static PhysicsWorld* Existing();

  void FixedStep(float step) override;

  // Brings Bullet in line with the scene; queries call it first. Costs what changed since the last
  // time: moved transforms tell their colliders and bodies, which wait in a list for it.
  void Sync();

  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit);
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask);
  std::vector<Collider*> OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation, std::uint32_t layerMask);
  RaycastHit2D Raycast2D(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const;

  // For joints: the Bullet world, and the Bullet body of `rigidbody` while it takes part (else
  // nullptr). Constraints between two bodies leave Bullet with either body and come back when it
  // is rebuilt; a joint must not touch its constraint once one of its bodies is gone.
  btDiscreteDynamicsWorld* bulletWorld() const { return world_.get(); }
  btRigidBody* BulletBody(const Rigidbody& rigidbody) const;

  // Makes room for this many colliders and bodies taking part at once, so joining up to that many
  // (and all of them landing in one step) allocates nothing during play (a scene filling an object
  // pool calls it while it loads).
  void Reserve(std::size_t colliders, std::size_t bodies);

  // Measurement: from now on each fixed step adds the time it took on `clock` (seconds) to
  // stepSeconds(). Off by default, so a step reads no clock.
  void MeasureSteps(double (*clock)()) { stepClock_ = clock; }
  double stepSeconds() const { return stepSeconds_; }

  // How many colliders and bodies take part (for checks and measurements).
  std::size_t colliderCount() const;
  std::size_t bodyCount() const;
  // How many bodies in the simulation are on layers that never meet their own (falling cubes).
  std::size_t apartBodyCount() const;

private:
  friend class Collider;
  friend class Rigidbody;
  friend class BoxCollider2D;
  class PairFilter;

  void Step(float step);
  void Add(Collider* collider);
  void Remove(Collider* collider);
  void OnShapeChanged(Collider* collider);
  void Add(Rigidbody* rigidbody);
  void Remove(Rigidbody* rigidbody);
  void OnSettingsChanged(Rigidbody* rigidbody);
  // A body leaves its binding, keeping its velocities for when it joins again.
  void Detach(Rigidbody& rigidbody);
  // Another body on the same object takes over the simulated body, with its own velocities.
  void HandOver(BodyBinding& d, Rigidbody& owner);
  void Add(BoxCollider2D* box);
  void Remove(BoxCollider2D* box);
  bool RaycastCollider(const ColliderBinding& only, Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit);

  // The body a collider moves with: the nearest taking part on its object or a parent.
  BodyBinding* FindBody(const Collider& collider) const;
  void Refresh();
  // The colliders on `top` and below look for their body again (a body came or went there).
  void ReattachAround(Transform& top);
  void SyncCollider(ColliderBinding& b);
  void RebuildCollider(ColliderBinding& b);
  void SyncBody(BodyBinding& d);
  void RebuildBody(BodyBinding& d);
  void RemoveFromBullet(ColliderBinding& b);
  void RemoveFromBullet(BodyBinding& d);
  void WakeAround(const btCollisionObject& object);
  // Brings the broad-phase box of an object moved by the sync up to date.
  void UpdateBounds(btCollisionObject& object);
  void ApplyForces(float step);
  void WriteBack();
  // Lists or unlists a body binding among those whose body is in Bullet.
  void SetInBullet(BodyBinding& d, bool inBullet);
  // Calls `visit` on the bindings whose body is in Bullet, in the order of bodies_.
  template <class Bindings, class Visit>
  static void ForEachBodyInBullet(const std::vector<std::uint64_t>& bits, Bindings& bodies, Visit&& visit);
  template <class Visit> void ForEachBodyInBullet(Visit&& visit) {
    ForEachBodyInBullet(bodiesInBullet_, bodies_, visit);
  }
  bool CastNearest(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, const ColliderBinding* only,
                   RaycastHit& hit);
  // Casts within the world's box; objects off `layerMask` may be left unvisited.
  template <class Callback> void CastRay(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                                         Callback& callback, float& length);

  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<PairFilter> filter_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  std::unique_ptr<ContactTracker> contacts_;

  // Every binding made, taking part or free; one that leaves is kept for the next to join, so
  // enabling and disabling allocates nothing once warm.
  std::vector<std::unique_ptr<ColliderBinding>> colliders_;
  std::vector<std::unique_ptr<BodyBinding>> bodies_;
  std::vector<ColliderBinding*> freeColliders_;
  std::vector<BodyBinding*> freeBodies_;
  // The first so many bindings have served; the rest were made ahead by Reserve and are handed out
  // in order, so the lists keep the order a world without them would have.
  std::size_t usedColliders_ = 0;
  std::size_t usedBodies_ = 0;
  // One bit per body binding, set while its body is in Bullet: the step goes over the hundreds
  // falling, not the thousands a pool made room for.
  std::vector<std::uint64_t> bodiesInBullet_;
  TransformLookup<BodyBinding> bodyAt_;  // the binding of each body taking part, by its object's transform
  // The first binding of the colliders taking part on each transform (the rest follow it).
  TransformLookup<ColliderBinding> collidersAt_;
  std::vector<BoxCollider2D*> boxes2D_;       // in enabling order
  std::vector<ColliderShape> retiredShapes_;  // replaced shapes a body may use until it is rebuilt
  std::uint64_t nextSerial_ = 1;
  std::unique_ptr<SyncQueue> queue_;  // what the next sync looks at
  std::uint64_t seenMatrixVersion_ = ~0ull;
  Vec3 appliedGravity_{0.0f};
  double (*stepClock_)() = nullptr;
  double stepSeconds_ = 0.0;
};

}  // namespace engine
