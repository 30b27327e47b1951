#pragma once
// SplitBroadphase: Bullet's dynamic-tree broad phase split in two. Objects whose layers never meet
// their own (the cubes a target sheds, hundreds falling side by side) live in a tree of their own
// that is never searched for pairs within itself; they are searched against the other tree only.
// Their leaves are refitted with room along their last move, so a falling cube's leaf is not
// refitted every step.
// Everything else is one ordinary dynamic-tree broad phase. Both share one pair cache.
//
// Which tree an object belongs to is read from its proxy's filter group (its layers) and mask (the
// layers those meet): the group and mask never change while the proxy lives.

#include <btBulletCollisionCommon.h>

#include "engine/physics/PairCache.h"

#include <cstdint>

namespace engine {

class SplitBroadphase final : public btBroadphaseInterface {
public:
  // How many more moves like the last an apart leaf makes room for when it is refitted.
  static constexpr float kApartLookAhead = 3.0f;

  SplitBroadphase();
  ~SplitBroadphase() override;
  SplitBroadphase(const SplitBroadphase&) = delete;
  SplitBroadphase& operator=(const SplitBroadphase&) = delete;

  // Whether `proxy` sits in the tree never paired within itself. Setting such a proxy's box to the
  // box it has changes nothing.
  static bool IsApart(const btBroadphaseProxy& proxy) { return !MeetsItsOwn(proxy); }

  // Rays cast from now on look for objects on these layers only (a query's layer mask), so a ray
  // that cannot hit a cube does not search the cubes' tree.
  void SetRayLayers(std::uint32_t layers) { rayLayers_ = layers; }

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void resetPool(btDispatcher* dispatcher) override;
  void printStats() override {}

private:
  static bool MeetsItsOwn(const btBroadphaseProxy& proxy) {
    return (proxy.m_collisionFilterGroup & proxy.m_collisionFilterMask) != 0;
  }
  btDbvtBroadphase& TreeOf(const btBroadphaseProxy& proxy) { return MeetsItsOwn(proxy) ? mixed_ : apart_; }
  const btDbvtBroadphase& TreeOf(const btBroadphaseProxy& proxy) const { return MeetsItsOwn(proxy) ? mixed_ : apart_; }
  // An apart proxy's box moved: its leaf is refitted (with room to go on moving) when the box
  // left it, and the leaf looks for new pairs across.
  void MoveApart(btDbvtProxy& proxy, const btVector3& aabbMin, const btVector3& aabbMax);
  // Adds the pairs of `proxy` with the objects of the other tree whose boxes its box overlaps.
  void PairAcross(btBroadphaseProxy& proxy);

  PairCache pairs_;
  btDbvtBroadphase mixed_;         // an ordinary broad phase
  btDbvtBroadphase apart_;         // never paired within itself
  int lastId_ = 0;                 // proxy ids run across both trees: the pair cache keys pairs by them
  std::uint32_t apartLayers_ = 0;  // every layer an apart proxy was ever made on
  std::uint32_t rayLayers_ = ~0u;
};

}  // namespace engine
