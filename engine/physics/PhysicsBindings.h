#pragma once
// What the physics world keeps for each collider and rigid body taking part (internal to
// engine/physics). Bullet objects carry a pointer back to their binding (user pointer) and the
// binding's kind (user index).

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;
struct BodyBinding;

enum BindingKind : int { kColliderBinding = 1, kBodyBinding = 2 };

// Bullet takes mass 0 for "static"; a dynamic body weighs at least this much.
inline constexpr float kMinimumMass = 1e-7f;

// A collider's Bullet shape and the triangle data a mesh shape reads from.
struct ColliderShape {
  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btStridingMeshInterface> triangles;
};

struct ColliderBinding;

// The bindings the next sync must look at (moved, joined, changed); each is listed once.
struct SyncQueue {
  std::vector<ColliderBinding*> colliders;
  std::vector<BodyBinding*> bodies;
  // The transform the step is writing a body's pose to: that body and its parts on the same object
  // hold the pose already, so the move is not news to them.
  const Transform* writing = nullptr;
};

// A binding watches its transform and lists itself for the next sync when it changes, so a sync
// costs what changed, not what exists.
struct ColliderBinding final : TransformObserver {
  void OnTransformChanged(Transform& t, TransformChange change) override {
    if (isPart && &t == queue->writing) return;
    if (change == TransformChange::Parent) reattach = true;
    if (change != TransformChange::Layer) poseDirty = true;
    Queue();
  }
  void Queue() {
    if (queued) return;
    queued = true;
    queue->colliders.push_back(this);
  }
  void MarkRebuild() {
    needsRebuild = true;
    Queue();
  }

  SyncQueue* queue = nullptr;
  bool queued = false;
  bool poseDirty = true;                    // its transform or a parent moved since the last sync
  bool reattach = false;                    // it or a parent was re-parented, or a body came or went around it
  Collider* collider = nullptr;             // nullptr while free
  Transform* transform = nullptr;           // the collider's, watched while it takes part
  ColliderBinding* nextOnObject = nullptr;  // another collider taking part on the same transform
  std::uint64_t serial = 0;                 // joining order: orders contact pairs and query results
  ColliderShape shape;                      // no shape: nothing to collide with (an empty mesh)
  // Its own collision object (triggers, meshes, colliders without a body); a box or sphere of a
  // body is a part of that body's shape instead.
  std::unique_ptr<btCollisionObject> object;
  BodyBinding* body = nullptr;  // the body it moves with
  bool isPart = false;          // part of body's shape
  bool inWorld = false;         // object added to Bullet
  bool needsRebuild = true;
  // What the Bullet side was built from, to notice changes.
  Vec3 scale{1.0f};
  int layer = 0;
  bool trigger = false;
  btTransform pose = btTransform::getIdentity();  // in the world (own object) or in the body (a part)
  std::uint32_t layerBit() const { return 1u << layer; }
};

struct BodyBinding final : TransformObserver {
  void OnTransformChanged(Transform& t, TransformChange change) override {
    if (&t == queue->writing) return;
    if (change != TransformChange::Layer) poseDirty = true;
    Queue();
  }
  void Queue() {
    if (queued) return;
    queued = true;
    queue->bodies.push_back(this);
  }
  void MarkRebuild() {
    needsRebuild = true;
    Queue();
  }

  SyncQueue* queue = nullptr;
  bool queued = false;
  bool poseDirty = true;
  std::size_t index = 0;       // its place among the world's body bindings
  std::uint64_t serial = 0;    // joining order
  Rigidbody* owner = nullptr;  // nullptr while free
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // when the shape has more than one part or an offset part
  btEmptyShape empty;                         // when it has none
  std::vector<ColliderBinding*> parts;        // in the order they joined
  std::uint32_t layers = 0;                   // the parts' layers
  bool kinematic = false;                     // as built
  bool inWorld = false;
  bool needsRebuild = true;
  btTransform pose = btTransform::getIdentity();  // its object's pose when last synced or written
  Vec3 force{0.0f};                               // to apply over the next step
  Vec3 velocityChange{0.0f};                      // to apply before the next step
  Vec3 velocityBeforeStep{0.0f};
};

// A box shape of those half extents. Bullet keeps its margin inside the box, so a box thinner than
// the margin gets a thinner one.
inline std::unique_ptr<btBoxShape> MakeBoxShape(Vec3 halfExtents) {
  auto box = std::make_unique<btBoxShape>(btVector3(halfExtents.x, halfExtents.y, halfExtents.z));
  const float thinnest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
  if (thinnest < box->getMargin()) box->setMargin(thinnest);
  return box;
}

// Whether `shape` is a box MakeBoxShape(halfExtents) would make.
inline bool IsBoxShape(const btCollisionShape& shape, Vec3 halfExtents) {
  return shape.getShapeType() == BOX_SHAPE_PROXYTYPE &&
         static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin() ==
             btVector3(halfExtents.x, halfExtents.y, halfExtents.z);
}

// The collider a contact or hit on `object` belongs to; `childIndex` picks a part of a body.
inline ColliderBinding* ColliderAt(const btCollisionObject* object, int childIndex) {
  if (object->getUserIndex() == kColliderBinding) return static_cast<ColliderBinding*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyBinding) return nullptr;
  const auto* d = static_cast<const BodyBinding*>(object->getUserPointer());
  if (d->parts.empty()) return nullptr;
  if (!d->compound) return d->parts.front();
  return childIndex >= 0 && childIndex < static_cast<int>(d->parts.size()) ? d->parts[childIndex] : nullptr;
}

}  // namespace engine
