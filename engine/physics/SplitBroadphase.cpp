#include "engine/physics/SplitBroadphase.h"

#include <algorithm>

namespace engine {
namespace {

// Pairs one proxy with every leaf a tree search reaches.
class PairWithLeaves final : public btDbvt::ICollide {
public:
  PairWithLeaves(btOverlappingPairCache& pairs, btBroadphaseProxy& proxy, int& newPairs)
      : pairs_(pairs), proxy_(proxy), newPairs_(newPairs) {}

  void Process(const btDbvtNode* leaf) override {
    auto* other = static_cast<btBroadphaseProxy*>(leaf->data);
    if (pairs_.addOverlappingPair(&proxy_, other)) ++newPairs_;
  }

private:
  btOverlappingPairCache& pairs_;
  btBroadphaseProxy& proxy_;
  int& newPairs_;
};

bool SameVolume(const btDbvtVolume& a, const btDbvtVolume& b) { return a.Mins() == b.Mins() && a.Maxs() == b.Maxs(); }

bool IsEmpty(const btDbvtBroadphase& tree) { return !tree.m_sets[0].m_root && !tree.m_sets[1].m_root; }

}  // namespace

SplitBroadphase::SplitBroadphase() : mixed_(&pairs_), apart_(&pairs_) {
  // The apart tree never looks for pairs on its own: it is searched against the other only.
  apart_.m_deferedcollide = true;
}

SplitBroadphase::~SplitBroadphase() = default;

btBroadphaseProxy* SplitBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
  const bool meetsItsOwn = (collisionFilterGroup & collisionFilterMask) != 0;
  btDbvtBroadphase& tree = meetsItsOwn ? mixed_ : apart_;
  if (!meetsItsOwn) apartLayers_ |= static_cast<std::uint32_t>(collisionFilterGroup);
  tree.m_gid = lastId_;  // the tree numbers its new proxy one past this
  btBroadphaseProxy* proxy =
      tree.createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher);
  lastId_ = proxy->m_uniqueId;
  PairAcross(*proxy);
  return proxy;
}

void SplitBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  TreeOf(*proxy).destroyProxy(proxy, dispatcher);
}

void SplitBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
  if (!MeetsItsOwn(*proxy)) return MoveApart(static_cast<btDbvtProxy&>(*proxy), aabbMin, aabbMax);
  const btDbvtNode* leaf = static_cast<btDbvtProxy*>(proxy)->leaf;
  const btDbvtVolume before = leaf->volume;
  TreeOf(*proxy).setAabb(proxy, aabbMin, aabbMax, dispatcher);
  // A box that still fits its fattened leaf meets nothing new.
  if (!SameVolume(before, static_cast<btDbvtProxy*>(proxy)->leaf->volume)) PairAcross(*proxy);
}

void SplitBroadphase::MoveApart(btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax) {
  const btVector3 moved = aabbMin - proxy.m_aabbMin;
  proxy.m_aabbMin = aabbMin;
  proxy.m_aabbMax = aabbMax;
  btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  btDbvtNode* leaf = proxy.leaf;
  if (leaf->volume.Contain(box)) return;
  // A falling cube leaves a tight leaf nearly every step: the new leaf has room for a few more
  // steps of the same move (a jump elsewhere gets the usual margin only).
  const bool moving = Intersect(leaf->volume, box);
  box.Expand(btVector3(gDbvtMargin, gDbvtMargin, gDbvtMargin));
  if (moving) box.SignedExpand(moved * kApartLookAhead);
  apart_.m_sets[0].update(leaf, box);
  PairAcross(proxy);
}

void SplitBroadphase::PairAcross(btBroadphaseProxy& proxy) {
  const btDbvtVolume& volume = static_cast<btDbvtProxy&>(proxy).leaf->volume;
  btDbvtBroadphase& other = MeetsItsOwn(proxy) ? apart_ : mixed_;
  if (IsEmpty(other)) return;
  // New pairs count towards the mixed tree's cleanup, which goes over the shared cache.
  PairWithLeaves pair(pairs_, proxy, mixed_.m_newpairs);
  for (const btDbvt& set : other.m_sets) set.collideTV(set.m_root, volume, pair);
  mixed_.m_needcleanup = true;
}

void SplitBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  TreeOf(*proxy).getAabb(proxy, aabbMin, aabbMax);
}

void SplitBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
  mixed_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
  if (apartLayers_ & rayLayers_) apart_.rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
}

void SplitBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  mixed_.aabbTest(aabbMin, aabbMax, callback);
  apart_.aabbTest(aabbMin, aabbMax, callback);
}

void SplitBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  // The mixed tree finds its own pairs and drops the shared cache's pairs whose boxes parted; the
  // apart tree only keeps its shape.
  mixed_.calculateOverlappingPairs(dispatcher);
  btDbvt& apart = apart_.m_sets[0];
  apart.optimizeIncremental(1 + apart.m_leaves / 100);
}

void SplitBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  if (IsEmpty(apart_)) return mixed_.getBroadphaseAabb(aabbMin, aabbMax);
  apart_.getBroadphaseAabb(aabbMin, aabbMax);
  if (IsEmpty(mixed_)) return;
  btVector3 lo, hi;
  mixed_.getBroadphaseAabb(lo, hi);
  // x, y and z only: Bullet leaves the fourth lane of its vectors unset.
  aabbMin = btVector3(std::min(aabbMin.x(), lo.x()), std::min(aabbMin.y(), lo.y()), std::min(aabbMin.z(), lo.z()));
  aabbMax = btVector3(std::max(aabbMax.x(), hi.x()), std::max(aabbMax.y(), hi.y()), std::max(aabbMax.z(), hi.z()));
}

void SplitBroadphase::resetPool(btDispatcher* dispatcher) {
  mixed_.resetPool(dispatcher);
  apart_.resetPool(dispatcher);
}

}  // namespace engine
