#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BulletMemory.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/DiscreteDynamicsWorld.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsBindings.h"
#include "engine/physics/PhysicsProjectSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SplitBroadphase.h"

namespace engine {
namespace {

// Before main: every Bullet object of the program is made and freed through the pool.
const bool kBulletMemoryInstalled = (UseBlockPoolForBullet(), true);

// Bullet's filter group and mask of a proxy carry its layers and the layers those meet, so the pair
// filter applies the layer matrix without leaving the proxies.
int FilterGroup(std::uint32_t layers) { return static_cast<int>(layers); }
int FilterMask(std::uint32_t layers) {
  return static_cast<int>(Physics::layerCollisionMatrix().CollidingLayers(layers));
}
constexpr float kFriction = 0.6f;
// Bullet's defaults (0.8 m/s, 1 rad/s) would put slowly sliding bodies to sleep.
constexpr float kSleepingLinearSpeed = 0.1f;
constexpr float kSleepingAngularSpeed = 0.1f;
constexpr float kWakeMargin = 0.05f;
constexpr std::size_t kPartsAhead = 4;  // room made ahead in a body's list of parts
constexpr int kBoundsNotKept = -1;      // see DiscreteDynamicsWorld::KeepBounds

btTransform PoseOf(const Transform& t) { return ToBullet(t.position(), t.rotation()); }

bool IsIdentity(const btTransform& pose) {
  return pose.getOrigin().isZero() && pose.getRotation() == btQuaternion::getIdentity();
}

bool IsFinite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// How far along a ray (unit direction) it enters and leaves an axis-aligned box (enter is 0 from
// inside); false when the ray never is inside.
template <glm::length_t N> bool CrossBox(glm::vec<N, float> origin, glm::vec<N, float> direction, glm::vec<N, float> lo,
                                         glm::vec<N, float> hi, float& enter, float& leave) {
  enter = 0.0f;
  leave = Mathf::kInfinity;
  for (glm::length_t axis = 0; axis < N; ++axis) {
    if (std::abs(direction[axis]) < 1e-12f) {
      if (!(origin[axis] >= lo[axis] && origin[axis] <= hi[axis])) return false;
      continue;
    }
    float t1 = (lo[axis] - origin[axis]) / direction[axis];
    float t2 = (hi[axis] - origin[axis]) / direction[axis];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  return true;
}

// Where the shape sits: its object's pose moved by the scaled shape offset.
btTransform ShapePose(const Transform& t, Vec3 offset) {
  const Quat rotation = t.rotation();
  return ToBullet(t.position() + rotation * offset, rotation);
}

// A part's pose in its body: the shape's pose relative to the body's object.
btTransform PartPose(const Transform& t, const Transform& bodyTransform, Vec3 offset) {
  if (&t == &bodyTransform) return btTransform(btQuaternion::getIdentity(), ToBullet(offset));
  const Quat inverse = glm::inverse(bodyTransform.rotation());
  const Quat rotation = t.rotation();
  return ToBullet(inverse * (t.position() + rotation * offset - bodyTransform.position()), inverse * rotation);
}

// The layers a query sees an object on, read from the objects now (a layer may have changed since
// the last step).
std::uint32_t LiveLayerBit(const ColliderBinding& b) { return 1u << b.collider->gameObject()->layer(); }

std::uint32_t LiveLayers(const btCollisionObject* object) {
  if (object->getUserIndex() == kColliderBinding) {
    const auto* b = static_cast<const ColliderBinding*>(object->getUserPointer());
    return b->collider ? LiveLayerBit(*b) : 0u;
  }
  std::uint32_t layers = 0;
  if (object->getUserIndex() == kBodyBinding)
    for (const ColliderBinding* part : static_cast<const BodyBinding*>(object->getUserPointer())->parts)
      if (part->collider) layers |= LiveLayerBit(*part);
  return layers;
}

struct RayResult {
  ColliderBinding* binding = nullptr;
  float fraction = 1.0f;
  btVector3 normal{0, 0, 0};
};

// Keeps the nearest hit, or every hit, on colliders of the mask (or on one collider only).
class RayCallback : public btCollisionWorld::RayResultCallback {
public:
  RayCallback(std::uint32_t mask, const ColliderBinding* only, std::vector<RayResult>* all)
      : mask_(mask), only_(only), all_(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (only_) return object == only_->object.get() || (only_->isPart && object == only_->body->body.get());
    return (LiveLayers(object) & mask_) != 0;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    ColliderBinding* b = ColliderAt(r.m_collisionObject, r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
    if (!b || !b->collider) return m_closestHitFraction;
    if (only_ ? b != only_ : (LiveLayerBit(*b) & mask_) == 0) return m_closestHitFraction;
    const btVector3 normal = normalInWorldSpace
                                 ? r.m_hitNormalLocal
                                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (all_) {
      all_->push_back({b, r.m_hitFraction, normal});
      return m_closestHitFraction;
    }
    nearest = {b, r.m_hitFraction, normal};
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  RayResult nearest;

private:
  std::uint32_t mask_;
  const ColliderBinding* only_;
  std::vector<RayResult>* all_;
};

// Collects the colliders of the mask that touch a query shape.
class OverlapCallback : public btCollisionWorld::ContactResultCallback {
public:
  OverlapCallback(const btCollisionObject& query, std::uint32_t mask, std::vector<ColliderBinding*>& found)
      : query_(query), mask_(mask), found_(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return object != &query_ && (LiveLayers(object) & mask_) != 0;
  }

  btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    const bool queryFirst = w0->getCollisionObject() == &query_;
    ColliderBinding* b =
        ColliderAt(queryFirst ? w1->getCollisionObject() : w0->getCollisionObject(), queryFirst ? index1 : index0);
    if (b && b->collider && (LiveLayerBit(*b) & mask_)) found_.push_back(b);
    return 0;
  }

private:
  const btCollisionObject& query_;
  std::uint32_t mask_;
  std::vector<ColliderBinding*>& found_;
};

class WakeCallback : public btBroadphaseAabbCallback {
public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!object->isStaticOrKinematicObject()) object->activate(true);
    return true;
  }
};

// What one side of a candidate pair stands for.
struct Endpoint {
  const BodyBinding* body;  // moves with it, if any
  bool trigger;
  bool simulated;  // a dynamic body's own shape
};

Endpoint EndpointOf(const btCollisionObject& object) {
  if (object.getUserIndex() == kColliderBinding) {
    const auto* b = static_cast<const ColliderBinding*>(object.getUserPointer());
    return {b->body, b->trigger, false};
  }
  const auto* d = static_cast<const BodyBinding*>(object.getUserPointer());
  return {d, false, !d->kinematic};
}

// Bullet runs its box-box test on every pair in the cache, every step, though most pairs of falling
// cubes and the ground are pairs because their tree leaves met, not their boxes. Two boxes whose
// bounds (with the contact margin) are apart touch nowhere: with no points kept from before, the
// test would add none and change nothing, so it is left out.
bool BoxesApartWithoutContacts(const btBroadphasePair& pair) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (a->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE ||
      b->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE)
    return false;
  if (TestAabbAgainstAabb2(pair.m_pProxy0->m_aabbMin, pair.m_pProxy0->m_aabbMax, pair.m_pProxy1->m_aabbMin,
                           pair.m_pProxy1->m_aabbMax))
    return false;
  static btManifoldArray manifolds;  // kept: its room is made once
  manifolds.resize(0);
  pair.m_algorithm->getAllContactManifolds(manifolds);
  for (int i = 0; i < manifolds.size(); ++i)
    if (manifolds[i]->getNumContacts() > 0) return false;
  return true;
}

void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  if (pair.m_algorithm && BoxesApartWithoutContacts(pair)) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

}  // namespace

// Decides which pairs Bullet examines at all: parts of one body never meet; a trigger pair needs a
// moving side; two solids need a dynamic body; and the layer matrix must let them meet.
class PhysicsWorld::PairFilter : public btOverlapFilterCallback {
public:
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override {
    // The matrix first: it turns away most pairs (neighbouring cubes that never meet) cheaply.
    if (!(proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask)) return false;
    const auto& a = *static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (!a.getUserIndex() || !b.getUserIndex()) return false;
    const Endpoint ea = EndpointOf(a);
    const Endpoint eb = EndpointOf(b);
    if (ea.body && ea.body == eb.body) return false;
    if (ea.trigger || eb.trigger) {
      if (!ea.body && !eb.body) return false;
    } else if (!ea.simulated && !eb.simulated) {
      return false;
    }
    return true;
  }
};

PhysicsWorld::PhysicsWorld()
    : configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(configuration_.get())),
      broadphase_(std::make_unique<SplitBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter_(std::make_unique<PairFilter>()),
      world_(std::make_unique<DiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                     configuration_.get())),
      contacts_(std::make_unique<ContactTracker>()),
      queue_(std::make_unique<SyncQueue>()) {
  ApplyPhysicsProjectSettings(Resources::ContentRoot());
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  dispatcher_->setNearCallback(&NearCallback);
  // Static objects change their boxes only when the sync moves them (it updates them itself).
  world_->setForceUpdateAllAabbs(false);
  // Nothing here sweeps its shape between steps; swept boxes would only make the boxes of falling
  // cubes overlap more neighbours.
  world_->getDispatchInfo().m_useContinuous = false;
  appliedGravity_ = Physics::gravity();
  world_->setGravity(ToBullet(appliedGravity_));
  seenMatrixVersion_ = Physics::layerCollisionMatrix().version();
}

PhysicsWorld::~PhysicsWorld() {
  for (auto& b : colliders_) {
    if (b->collider) {
      b->collider->world_ = nullptr;
      b->collider->binding_ = nullptr;
      b->transform->RemoveObserver(b.get());
    }
    if (b->inWorld) world_->removeCollisionObject(b->object.get());
  }
  for (auto& d : bodies_) {
    if (d->owner) {
      d->owner->world_ = nullptr;
      d->owner->binding_ = nullptr;
      d->transform->RemoveObserver(d.get());
    }
    if (d->inWorld) world_->removeRigidBody(d->body.get());
  }
  for (BoxCollider2D* box : boxes2D_) box->world_ = nullptr;
}

PhysicsWorld* PhysicsWorld::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Module<PhysicsWorld>() : nullptr;
}

PhysicsWorld* PhysicsWorld::Existing() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->FindModule<PhysicsWorld>() : nullptr;
}

std::size_t PhysicsWorld::colliderCount() const {
  return static_cast<std::size_t>(
      std::count_if(colliders_.begin(), colliders_.end(), [](const auto& b) { return b->collider != nullptr; }));
}

std::size_t PhysicsWorld::bodyCount() const {
  return static_cast<std::size_t>(
      std::count_if(bodies_.begin(), bodies_.end(), [](const auto& d) { return d->owner != nullptr; }));
}

// Joining and leaving.

namespace {

// A binding never used yet: one made ahead, or a new one.
template <class Binding> void MakeOne(std::vector<std::unique_ptr<Binding>>& all, SyncQueue* queue) {
  all.push_back(std::make_unique<Binding>());
  all.back()->queue = queue;
  if constexpr (std::is_same_v<Binding, BodyBinding>) all.back()->index = all.size() - 1;
}

template <class Binding>
Binding* NextUnused(std::vector<std::unique_ptr<Binding>>& all, std::size_t& used, SyncQueue* queue) {
  if (used == all.size()) MakeOne(all, queue);
  return all[used++].get();
}

template <class Binding> void MakeAhead(std::vector<std::unique_ptr<Binding>>& all, std::vector<Binding*>& free,
                                        std::size_t count, SyncQueue* queue) {
  all.reserve(count);
  free.reserve(count);
  while (all.size() < count) MakeOne(all, queue);
}

constexpr std::size_t kWordBits = 64;

}  // namespace

void PhysicsWorld::Reserve(std::size_t colliders, std::size_t bodies) {
  MakeAhead(colliders_, freeColliders_, colliders, queue_.get());
  MakeAhead(bodies_, freeBodies_, bodies, queue_.get());
  // A body's parts: a cube's few colliders.
  for (std::size_t i = usedBodies_; i < bodies_.size(); ++i) bodies_[i]->parts.reserve(kPartsAhead);
  queue_->colliders.reserve(colliders);
  queue_->bodies.reserve(bodies);
  collidersAt_.Reserve(colliders);
  bodyAt_.Reserve(bodies);
  bodiesInBullet_.resize(std::max(bodiesInBullet_.size(), (bodies_.size() + kWordBits - 1) / kWordBits));
  static_cast<DiscreteDynamicsWorld&>(*world_).Reserve(static_cast<int>(colliders + bodies), static_cast<int>(bodies));
  // Each body landing at once begins one touch: a message to either side.
  contacts_->Reserve(2 * bodies);
}

void PhysicsWorld::Add(Collider* collider) {
  ColliderBinding* b = nullptr;
  if (freeColliders_.empty()) {
    b = NextUnused(colliders_, usedColliders_, queue_.get());
  } else {
    // A binding keeps its Bullet object for the next collider; the shape is rebuilt at the sync.
    b = freeColliders_.back();
    freeColliders_.pop_back();
    b->poseDirty = true;
    b->reattach = false;
    b->needsRebuild = true;
  }
  b->collider = collider;
  b->transform = collider->transform();
  b->nextOnObject = collidersAt_.Find(b->transform);
  collidersAt_.Set(b->transform, b);
  b->serial = nextSerial_++;  // a new serial: its old contacts end, a returning overlap enters again
  b->body = FindBody(*collider);
  b->transform->AddObserver(b);
  collider->world_ = this;
  collider->binding_ = b;
  b->Queue();
}

void PhysicsWorld::Remove(Collider* collider) {
  ColliderBinding* b = collider->binding_;
  collider->world_ = nullptr;
  collider->binding_ = nullptr;
  b->transform->RemoveObserver(b);
  ColliderBinding* first = collidersAt_.Find(b->transform);
  if (first == b) {
    if (b->nextOnObject) collidersAt_.Set(b->transform, b->nextOnObject);
    else collidersAt_.Erase(b->transform);
  } else {
    while (first->nextOnObject != b) first = first->nextOnObject;
    first->nextOnObject = b->nextOnObject;
  }
  b->nextOnObject = nullptr;
  b->collider = nullptr;
  RemoveFromBullet(*b);
  freeColliders_.push_back(b);
}

void PhysicsWorld::OnShapeChanged(Collider* collider) { collider->binding_->MarkRebuild(); }

void PhysicsWorld::ReattachAround(Transform& top) {
  for (ColliderBinding* b = collidersAt_.Find(&top); b; b = b->nextOnObject) {
    b->reattach = true;
    b->Queue();
  }
  for (Transform* child : top.children()) ReattachAround(*child);
}

void PhysicsWorld::Add(Rigidbody* rigidbody) {
  GameObject* go = rigidbody->gameObject();
  if (BodyBinding* d = bodyAt_.Find(go->transform())) {
    // A second body on one object: the newer takes over (the older may be waiting to be destroyed).
    Detach(*d->owner);
    HandOver(*d, *rigidbody);
    d->force = d->velocityChange = kVecZero;
    return;
  }
  BodyBinding* d = nullptr;
  if (freeBodies_.empty()) {
    d = NextUnused(bodies_, usedBodies_, queue_.get());
  } else {
    // Starts as a new one would: the owner's velocities, nothing pending, settings as it has them.
    d = freeBodies_.back();
    freeBodies_.pop_back();
    d->poseDirty = true;
    d->kinematic = rigidbody->isKinematic();
    d->force = d->velocityChange = d->velocityBeforeStep = kVecZero;
    if (d->body) {
      d->body->clearForces();
      d->body->setLinearVelocity(ToBullet(rigidbody->velocity_));
      d->body->setAngularVelocity(ToBullet(rigidbody->angularVelocity_));
      d->body->setInterpolationLinearVelocity(btVector3(0, 0, 0));
      d->body->setInterpolationAngularVelocity(btVector3(0, 0, 0));
      d->body->forceActivationState(ACTIVE_TAG);
    }
  }
  d->serial = nextSerial_++;
  d->owner = rigidbody;
  d->gameObject = go;
  d->transform = go->transform();
  bodyAt_.Set(d->transform, d);
  d->transform->AddObserver(d);
  rigidbody->world_ = this;
  rigidbody->binding_ = d;
  d->MarkRebuild();
  ReattachAround(*go->transform());
}

void PhysicsWorld::Remove(Rigidbody* rigidbody) {
  BodyBinding* d = rigidbody->binding_;
  Detach(*rigidbody);
  for (const auto& c : d->gameObject->components()) {
    // By exact type (the class is final): cheaper than a cast that walks the type's bases by name.
    auto* other = typeid(*c) == typeid(Rigidbody) ? static_cast<Rigidbody*>(c.get()) : nullptr;
    if (!other || other == rigidbody || other->binding_ || !other->isActiveAndEnabled()) continue;
    // An older body still enabled on the object takes the simulated body back.
    HandOver(*d, *other);
    return;
  }
  d->owner = nullptr;
  bodyAt_.Erase(d->transform);
  d->transform->RemoveObserver(d);
  RemoveFromBullet(*d);
  // Its parts let go now, so the binding can serve the next body before the sync.
  for (ColliderBinding* part : d->parts) {
    part->isPart = false;
    part->body = nullptr;
    part->MarkRebuild();
  }
  d->parts.clear();
  ReattachAround(*d->transform);
  freeBodies_.push_back(d);
}

void PhysicsWorld::Detach(Rigidbody& rigidbody) {
  rigidbody.velocity_ = rigidbody.velocity();
  rigidbody.angularVelocity_ = rigidbody.angularVelocity();
  rigidbody.world_ = nullptr;
  rigidbody.binding_ = nullptr;
}

void PhysicsWorld::HandOver(BodyBinding& d, Rigidbody& owner) {
  d.owner = &owner;
  owner.world_ = this;
  owner.binding_ = &d;
  if (d.body) {
    d.body->setLinearVelocity(ToBullet(owner.velocity_));
    d.body->setAngularVelocity(ToBullet(owner.angularVelocity_));
  }
  d.MarkRebuild();
}

void PhysicsWorld::OnSettingsChanged(Rigidbody* rigidbody) { rigidbody->binding_->MarkRebuild(); }

void PhysicsWorld::Add(BoxCollider2D* box) {
  box->world_ = this;
  boxes2D_.push_back(box);
}

void PhysicsWorld::Remove(BoxCollider2D* box) {
  box->world_ = nullptr;
  boxes2D_.erase(std::remove(boxes2D_.begin(), boxes2D_.end(), box), boxes2D_.end());
}

void PhysicsWorld::RemoveFromBullet(ColliderBinding& b) {
  if (b.inWorld) {
    world_->removeCollisionObject(b.object.get());
    b.inWorld = false;
  }
  if (b.isPart) {
    auto& parts = b.body->parts;
    parts.erase(std::remove(parts.begin(), parts.end(), &b), parts.end());
    b.body->MarkRebuild();
    b.isPart = false;
  }
}

btRigidBody* PhysicsWorld::BulletBody(const Rigidbody& rigidbody) const {
  const BodyBinding* d = rigidbody.binding_;
  return d && d->owner == &rigidbody && d->inWorld ? d->body.get() : nullptr;
}

void PhysicsWorld::RemoveFromBullet(BodyBinding& d) {
  if (!d.inWorld) return;
  // Joints go first: Bullet would keep stepping them against a body it no longer has.
  while (d.body->getNumConstraintRefs() > 0) world_->removeConstraint(d.body->getConstraintRef(0));
  world_->removeRigidBody(d.body.get());
  d.inWorld = false;
  SetInBullet(d, false);
}

void PhysicsWorld::SetInBullet(BodyBinding& d, bool inBullet) {
  const std::size_t word = d.index / kWordBits;
  const std::uint64_t bit = std::uint64_t{1} << (d.index % kWordBits);
  if (word >= bodiesInBullet_.size()) bodiesInBullet_.resize(word + 1);
  if (inBullet) bodiesInBullet_[word] |= bit;
  else bodiesInBullet_[word] &= ~bit;
}

template <class Bindings, class Visit>
void PhysicsWorld::ForEachBodyInBullet(const std::vector<std::uint64_t>& inBullet, Bindings& bodies, Visit&& visit) {
  for (std::size_t word = 0; word < inBullet.size(); ++word)
    for (std::uint64_t bits = inBullet[word]; bits; bits &= bits - 1)
      visit(*bodies[word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits))]);
}

std::size_t PhysicsWorld::apartBodyCount() const {
  std::size_t apart = 0;
  ForEachBodyInBullet(bodiesInBullet_, bodies_, [&apart](const BodyBinding& d) {
    const btBroadphaseProxy* proxy = d.body->getBroadphaseHandle();
    if (proxy && SplitBroadphase::IsApart(*proxy)) ++apart;
  });
  return apart;
}

BodyBinding* PhysicsWorld::FindBody(const Collider& collider) const {
  for (const Transform* t = collider.transform(); t; t = t->parent())
    if (BodyBinding* body = bodyAt_.Find(t)) return body;
  return nullptr;
}

// Bringing Bullet up to date.

void PhysicsWorld::Sync() { Refresh(); }

void PhysicsWorld::Refresh() {
  const std::uint64_t matrix = Physics::layerCollisionMatrix().version();
  if (matrix != seenMatrixVersion_) {
    // Bullet keeps the pairs it found: everything joins again under the new matrix.
    for (auto& b : colliders_)
      if (b->collider) b->MarkRebuild();
    for (auto& d : bodies_)
      if (d->owner) d->MarkRebuild();
    seenMatrixVersion_ = matrix;
  }
  if (queue_->colliders.empty() && queue_->bodies.empty()) return;

  // In joining order, as a full pass would meet them: Bullet's own order follows from it.
  auto bySerial = [](const auto* x, const auto* y) { return x->serial < y->serial; };
  std::sort(queue_->colliders.begin(), queue_->colliders.end(), bySerial);
  // Syncing a collider may list its body (never another collider), so this list holds still.
  for (ColliderBinding* b : queue_->colliders) {
    b->queued = false;
    if (b->collider) SyncCollider(*b);
  }
  queue_->colliders.clear();
  std::sort(queue_->bodies.begin(), queue_->bodies.end(), bySerial);
  for (BodyBinding* d : queue_->bodies) {
    d->queued = false;
    if (d->owner) SyncBody(*d);
  }
  queue_->bodies.clear();
  retiredShapes_.clear();
}

void PhysicsWorld::SyncCollider(ColliderBinding& b) {
  const Collider& c = *b.collider;
  const Transform* t = b.transform;
  if (b.reattach) {
    b.reattach = false;
    if (BodyBinding* body = FindBody(c); body != b.body) {
      RemoveFromBullet(b);
      b.body = body;
      b.needsRebuild = true;
    }
  }
  // Read every time: reading also cleans the cached pose, so the next move is told again.
  const Vec3 scale = t->lossyScale();
  const bool moved = b.poseDirty;
  b.poseDirty = false;
  if (scale != b.scale) {
    b.scale = scale;
    b.needsRebuild = true;
  }
  if (c.isTrigger() != b.trigger || c.gameObject()->layer() != b.layer) b.needsRebuild = true;
  if (b.needsRebuild) {
    RebuildCollider(b);
    return;
  }
  if (!moved || !b.shape.shape) return;

  // A part on the body's own object keeps its place in the body.
  if (b.isPart && t == b.body->transform) return;
  const Vec3 offset = c.ShapeOffset() * b.scale;
  if (b.isPart) {
    const Transform* bodyTransform = b.body->transform;
    const btTransform local = PartPose(*t, *bodyTransform, offset);
    if (local == b.pose) return;
    b.pose = local;
    BodyBinding& d = *b.body;
    if (!d.compound) {
      d.MarkRebuild();
      return;
    }
    const auto index = std::find(d.parts.begin(), d.parts.end(), &b) - d.parts.begin();
    d.compound->updateChildTransform(static_cast<int>(index), local);
    if (d.inWorld) world_->updateSingleAabb(d.body.get());
    return;
  }
  const btTransform pose = ShapePose(*t, offset);
  if (pose == b.pose) return;
  const bool staticSolid = !b.body && !b.trigger;
  if (staticSolid) WakeAround(*b.object);
  b.pose = pose;
  b.object->setWorldTransform(pose);
  b.object->setInterpolationWorldTransform(pose);
  UpdateBounds(*b.object);
  if (staticSolid) WakeAround(*b.object);
}

void PhysicsWorld::RebuildCollider(ColliderBinding& b) {
  RemoveFromBullet(b);
  const Collider& c = *b.collider;
  if (!b.shape.shape || !c.IsShape(b.scale, *b.shape.shape)) {
    if (b.shape.shape) retiredShapes_.push_back(std::move(b.shape));
    b.shape = {};
    c.BuildShape(b.scale, b.shape);
  }
  b.trigger = c.isTrigger();
  b.layer = c.gameObject()->layer();
  b.needsRebuild = false;
  if (!b.shape.shape) return;

  const Transform* t = b.transform;
  const Vec3 offset = c.ShapeOffset() * b.scale;
  if (b.body && !b.trigger && c.IsConvex()) {
    b.pose = PartPose(*t, *b.body->transform, offset);
    b.isPart = true;
    b.body->parts.push_back(&b);
    b.body->MarkRebuild();
    return;
  }

  if (!b.object) {
    b.object = std::make_unique<btCollisionObject>();
    b.object->setUserPointer(&b);
    b.object->setUserIndex(kColliderBinding);
    b.object->setFriction(kFriction);
  }
  b.object->setCollisionShape(b.shape.shape.get());
  int flags = b.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (b.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.object->setCollisionFlags(flags);
  b.pose = ShapePose(*t, offset);
  b.object->setWorldTransform(b.pose);
  b.object->setInterpolationWorldTransform(b.pose);
  world_->addCollisionObject(b.object.get(), FilterGroup(b.layerBit()), FilterMask(b.layerBit()));
  b.object->setUserIndex3(kBoundsNotKept);
  b.inWorld = true;
  if (b.trigger || b.body) {
    // Triggers and followers must sense sleeping bodies too.
    b.object->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.object->forceActivationState(ISLAND_SLEEPING);
    WakeAround(*b.object);
  }
}

void PhysicsWorld::SyncBody(BodyBinding& d) {
  const Transform* t = d.transform;
  const btTransform pose = PoseOf(*t);  // read every time, as for colliders
  const bool moved = d.poseDirty;
  d.poseDirty = false;
  if (d.needsRebuild) {
    RebuildBody(d);
    return;
  }
  if (!moved) return;
  if (pose == d.pose) return;
  d.pose = pose;
  d.body->setWorldTransform(pose);
  if (!d.kinematic) {
    // Moved by code: a teleport. Kinematic bodies keep their last pose to derive their velocity.
    d.body->setInterpolationWorldTransform(pose);
    d.body->activate(true);
  }
  UpdateBounds(*d.body);
}

void PhysicsWorld::UpdateBounds(btCollisionObject& object) {
  world_->updateSingleAabb(&object);
  // Cubes under a moving parent are moved here every step: the step need not do it again.
  if (SplitBroadphase::IsApart(*object.getBroadphaseHandle()))
    static_cast<DiscreteDynamicsWorld&>(*world_).KeepBounds(object);
}

void PhysicsWorld::RebuildBody(BodyBinding& d) {
  // Its joints come back with it (those whose other body takes part).
  std::vector<btTypedConstraint*> joints;
  if (d.body && d.inWorld)
    for (int i = 0; i < d.body->getNumConstraintRefs(); ++i) joints.push_back(d.body->getConstraintRef(i));
  RemoveFromBullet(d);
  const Rigidbody& rb = *d.owner;
  const bool kinematicChanged = d.body && d.kinematic != rb.isKinematic();
  d.kinematic = rb.isKinematic();
  d.layers = 0;
  for (const ColliderBinding* part : d.parts) d.layers |= part->layerBit();

  btCollisionShape* shape = &d.empty;
  std::unique_ptr<btCompoundShape> compound;
  if (d.parts.size() == 1 && IsIdentity(d.parts.front()->pose)) {
    shape = d.parts.front()->shape.shape.get();
  } else if (!d.parts.empty()) {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(d.parts.size()));
    for (const ColliderBinding* part : d.parts) compound->addChildShape(part->pose, part->shape.shape.get());
    shape = compound.get();
  }
  const float mass = d.kinematic ? 0.0f : std::max(rb.mass(), kMinimumMass);
  btVector3 inertia(0, 0, 0);
  if (!d.kinematic && !d.parts.empty()) shape->calculateLocalInertia(mass, inertia);

  if (!d.body) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = kSleepingLinearSpeed;
    info.m_angularSleepingThreshold = kSleepingAngularSpeed;
    d.body = std::make_unique<btRigidBody>(info);
    d.body->setUserPointer(&d);
    d.body->setUserIndex(kBodyBinding);
    d.body->setFlags(d.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    d.body->setLinearVelocity(ToBullet(rb.velocity_));
    d.body->setAngularVelocity(ToBullet(rb.angularVelocity_));
  }
  d.body->setCollisionShape(shape);
  const int flags = d.body->getCollisionFlags();
  d.body->setCollisionFlags(d.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                                        : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
  d.body->setMassProps(mass, inertia);
  d.body->updateInertiaTensor();
  // A body that turns alike about every axis (a cube, a ball) feels no gyroscopic torque: Bullet's
  // implicit solve for it would cost a good part of a falling cube's step and change nothing.
  const bool isotropic = inertia.x() == inertia.y() && inertia.y() == inertia.z();
  d.body->setFlags(isotropic ? d.body->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                             : d.body->getFlags() | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
  const auto frozen = [&rb](RigidbodyConstraints axis) {
    return (static_cast<int>(rb.constraints()) & static_cast<int>(axis)) ? 0.0f : 1.0f;
  };
  d.body->setLinearFactor(btVector3(frozen(RigidbodyConstraints::FreezePositionX),
                                    frozen(RigidbodyConstraints::FreezePositionY),
                                    frozen(RigidbodyConstraints::FreezePositionZ)));
  d.body->setAngularFactor(btVector3(frozen(RigidbodyConstraints::FreezeRotationX),
                                     frozen(RigidbodyConstraints::FreezeRotationY),
                                     frozen(RigidbodyConstraints::FreezeRotationZ)));
  d.compound = std::move(compound);
  if (kinematicChanged) {
    d.body->setLinearVelocity(btVector3(0, 0, 0));
    d.body->setAngularVelocity(btVector3(0, 0, 0));
  }
  d.pose = PoseOf(*d.transform);
  d.body->setWorldTransform(d.pose);
  d.body->setInterpolationWorldTransform(d.pose);
  world_->addRigidBody(d.body.get(), FilterGroup(d.layers), FilterMask(d.layers));
  d.body->setUserIndex3(kBoundsNotKept);  // a box kept before may belong to the other tree
  d.body->setGravity(rb.useGravity() && !d.kinematic ? ToBullet(appliedGravity_) : btVector3(0, 0, 0));
  if (d.kinematic) {
    d.body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    d.body->forceActivationState(ACTIVE_TAG);
    d.body->setDeactivationTime(0);
  }
  d.inWorld = true;
  SetInBullet(d, true);
  d.needsRebuild = false;
  for (btTypedConstraint* joint : joints)
    if (joint->getRigidBodyA().isInWorld() && joint->getRigidBodyB().isInWorld()) world_->addConstraint(joint, true);
}

void PhysicsWorld::WakeAround(const btCollisionObject& object) {
  if (usedBodies_ == 0) return;  // only bodies sleep: nothing to look for
  btVector3 lo, hi;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), lo, hi);
  const btVector3 margin(kWakeMargin, kWakeMargin, kWakeMargin);
  WakeCallback wake;
  broadphase_->aabbTest(lo - margin, hi + margin, wake);
}

// The step.

void PhysicsWorld::FixedStep(float step) {
  const double started = stepClock_ ? stepClock_() : 0.0;
  Step(step);
  if (stepClock_) stepSeconds_ += stepClock_() - started;
}

void PhysicsWorld::Step(float step) {
  const Vec3 gravity = Physics::gravity();
  if (gravity != appliedGravity_) {
    appliedGravity_ = gravity;
    world_->setGravity(ToBullet(gravity));
    for (auto& d : bodies_)
      if (d->owner && d->body && d->owner->useGravity() && !d->kinematic) {
        d->body->setGravity(ToBullet(gravity));
        d->body->activate(true);
      }
  }
  Refresh();
  ApplyForces(step);
  world_->stepSimulation(step, 0, step);
  WriteBack();
  contacts_->Collect(*dispatcher_, Physics::layerCollisionMatrix());
  contacts_->Dispatch();
}

void PhysicsWorld::ApplyForces(float step) {
  ForEachBodyInBullet([step](BodyBinding& d) {
    if (!d.owner) return;
    btRigidBody& body = *d.body;
    if (!d.kinematic) {
      const Rigidbody& rb = *d.owner;
      if (d.force != kVecZero || d.velocityChange != kVecZero) body.activate(true);
      if (body.isActive()) {
        btVector3 velocity = body.getLinearVelocity() + ToBullet(d.velocityChange);
        if (rb.drag() > 0.0f) velocity *= 1.0f / (1.0f + rb.drag() * step);
        body.setLinearVelocity(velocity);
        if (rb.angularDrag() > 0.0f)
          body.setAngularVelocity(body.getAngularVelocity() / (1.0f + rb.angularDrag() * step));
        body.applyCentralForce(ToBullet(d.force));
      }
    }
    d.force = d.velocityChange = kVecZero;
    d.velocityBeforeStep = FromBullet(body.getLinearVelocity());
  });
}

void PhysicsWorld::WriteBack() {
  // In the order of the bindings, as ever: a body under another is written after it or before it
  // by that order, and its pose depends on which.
  ForEachBodyInBullet([this](BodyBinding& d) {
    if (!d.owner || d.kinematic || !d.body->isActive()) return;
    const btTransform& pose = d.body->getWorldTransform();
    Transform* t = d.transform;
    // The move is told to the colliders below the body and to other watchers; the next sync finds
    // them in place.
    queue_->writing = t;
    t->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
    queue_->writing = nullptr;
    d.pose = PoseOf(*t);
  });
}

// Queries.

template <class Callback> void PhysicsWorld::CastRay(Vec3 origin, Vec3 direction, float maxDistance,
                                                     std::uint32_t layerMask, Callback& callback, float& length) {
  length = 0.0f;
  const Vec3 unit = Normalized(direction);
  if (!(maxDistance > 0.0f) || !IsFinite(origin) || !IsFinite(unit) || unit == kVecZero) return;
  if (world_->getNumCollisionObjects() == 0) return;
  // Clipped to the world's box, so an unlimited ray keeps its precision.
  btVector3 lo, hi;
  broadphase_->getBroadphaseAabb(lo, hi);
  float enter = 0.0f;
  float leave = 0.0f;
  if (!CrossBox(origin, unit, FromBullet(lo) - kVecOne, FromBullet(hi) + kVecOne, enter, leave)) return;
  length = std::min(maxDistance, leave);
  auto& broadphase = static_cast<SplitBroadphase&>(*broadphase_);
  broadphase.SetRayLayers(layerMask);
  world_->rayTest(ToBullet(origin), ToBullet(origin + unit * length), callback);
  broadphase.SetRayLayers(~0u);
}

namespace {

RaycastHit MakeHit(const RayResult& r, Vec3 origin, Vec3 direction, float length) {
  RaycastHit hit;
  hit.collider = r.binding->collider;
  hit.distance = r.fraction * length;
  hit.point = origin + Normalized(direction) * hit.distance;
  hit.normal = Normalized(FromBullet(r.normal));
  return hit;
}

}  // namespace

bool PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask, RaycastHit& hit) {
  Sync();
  return CastNearest(origin, direction, maxDistance, layerMask, nullptr, hit);
}

bool PhysicsWorld::RaycastCollider(const ColliderBinding& only, Vec3 origin, Vec3 direction, float maxDistance,
                                   RaycastHit& hit) {
  Sync();
  return (only.inWorld || only.isPart) && CastNearest(origin, direction, maxDistance, ~0u, &only, hit);
}

bool PhysicsWorld::CastNearest(Vec3 origin, Vec3 direction, float maxDistance, std::uint32_t layerMask,
                               const ColliderBinding* only, RaycastHit& hit) {
  RayCallback callback(layerMask, only, nullptr);
  float length = 0.0f;
  CastRay(origin, direction, maxDistance, only ? ~0u : layerMask, callback, length);
  if (!callback.nearest.binding) return false;
  hit = MakeHit(callback.nearest, origin, direction, length);
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask) {
  Sync();
  std::vector<RayResult> results;
  RayCallback callback(layerMask, nullptr, &results);
  float length = 0.0f;
  CastRay(origin, direction, maxDistance, layerMask, callback, length);
  std::sort(results.begin(), results.end(), [](const RayResult& a, const RayResult& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.binding->serial < b.binding->serial;
  });
  std::vector<RaycastHit> hits;
  hits.reserve(results.size());
  for (const RayResult& r : results) hits.push_back(MakeHit(r, origin, direction, length));
  return hits;
}

namespace {

std::vector<Collider*> Overlapping(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                                   std::uint32_t layerMask) {
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(pose);
  std::vector<ColliderBinding*> found;
  OverlapCallback callback(query, layerMask, found);
  world.contactTest(&query, callback);
  std::sort(found.begin(), found.end(),
            [](const ColliderBinding* a, const ColliderBinding* b) { return a->serial < b->serial; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Collider*> colliders;
  colliders.reserve(found.size());
  for (const ColliderBinding* b : found) colliders.push_back(b->collider);
  return colliders;
}

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, std::uint32_t layerMask) {
  Sync();
  if (!(radius >= 0.0f) || !IsFinite(center)) return {};
  // A point is a tiny ball: Bullet needs some volume to find contacts.
  btSphereShape sphere(std::max(radius, 1e-4f));
  return Overlapping(*world_, sphere, btTransform(btQuaternion::getIdentity(), ToBullet(center)), layerMask);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vec3 center, Vec3 halfExtents, Quat orientation,
                                                std::uint32_t layerMask) {
  Sync();
  if (!IsFinite(center) || !IsFinite(halfExtents)) return {};
  const std::unique_ptr<btBoxShape> box = MakeBoxShape(glm::max(glm::abs(halfExtents), Vec3(1e-4f)));
  return Overlapping(*world_, *box, ToBullet(center, glm::normalize(orientation)), layerMask);
}

RaycastHit2D PhysicsWorld::Raycast2D(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) const {
  const Vec2 unit = Normalized(direction);
  if (unit == Vec2(0.0f) || !(distance >= 0.0f)) return {};
  BoxCollider2D* nearest = nullptr;
  float nearestDistance = Mathf::kInfinity;
  for (BoxCollider2D* box : boxes2D_) {
    if (!((1u << box->gameObject()->layer()) & layerMask)) continue;
    const Bounds bounds = box->bounds();
    float enter = 0.0f;
    float leave = 0.0f;
    if (CrossBox(origin, unit, Vec2(bounds.min()), Vec2(bounds.max()), enter, leave) && enter <= distance &&
        enter < nearestDistance) {
      nearest = box;
      nearestDistance = enter;
    }
  }
  if (!nearest) return {};
  RaycastHit2D hit;
  hit.collider = nearest;
  hit.distance = nearestDistance;
  hit.point = origin + unit * nearestDistance;
  return hit;
}

}  // namespace engine
