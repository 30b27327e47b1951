#pragma once
// PairCache: Bullet's hashed pair cache, with a body's removal going over all pairs once.
//
// Bullet removes an object in two passes over every pair: one frees the pairs' contact work, the
// other drops the pairs. When hundreds of cubes leave in one step that is most of the step. The
// first pass here keeps where it found the object's pairs; the second drops them from those places
// in the very order Bullet's own scan would, so the pair list comes out the same, pair for pair.

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine {

class PairCache final : public btHashedOverlappingPairCache {
public:
  btBroadphasePair* addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) override;
  void* removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) override;
  void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;

private:
  static bool Contains(const btBroadphasePair& pair, const btBroadphaseProxy* proxy) {
    return pair.m_pProxy0 == proxy || pair.m_pProxy1 == proxy;
  }

  // The places of the pairs of `cleaned_`, rising, as the last clean found them; any pair added or
  // removed since makes them stale.
  const btBroadphaseProxy* cleaned_ = nullptr;
  std::vector<int> found_;
};

}  // namespace engine
