#include "engine/physics/PairCache.h"

namespace engine {

btBroadphasePair* PairCache::addOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) {
  cleaned_ = nullptr;
  return btHashedOverlappingPairCache::addOverlappingPair(proxy0, proxy1);
}

void* PairCache::removeOverlappingPair(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1, btDispatcher* dispatcher) {
  cleaned_ = nullptr;
  return btHashedOverlappingPairCache::removeOverlappingPair(proxy0, proxy1, dispatcher);
}

void PairCache::cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  found_.clear();
  btBroadphasePairArray& pairs = getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) {
    if (!Contains(pairs[i], proxy)) continue;
    found_.push_back(i);
    cleanOverlappingPair(pairs[i], dispatcher);
  }
  cleaned_ = proxy;
}

void PairCache::removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
  if (proxy != cleaned_) return btHashedOverlappingPairCache::removeOverlappingPairsContainingProxy(proxy, dispatcher);
  // Bullet's scan stops at the lowest place holding the proxy, drops that pair (the last pair
  // moves into its place) and looks at the same place again. The places still to visit are
  // found_[lo, hi): the last place is the highest of them whenever it holds the proxy.
  const btBroadphasePairArray& pairs = getOverlappingPairArray();
  std::size_t lo = 0;
  std::size_t hi = found_.size();
  while (lo < hi) {
    const int place = found_[lo];
    const int last = pairs.size() - 1;
    if (hi - 1 > lo && found_[hi - 1] == last) {
      --hi;  // the last pair, the proxy's too, takes this place
    } else {
      ++lo;
    }
    btBroadphaseProxy* proxy0 = pairs[place].m_pProxy0;
    btBroadphaseProxy* proxy1 = pairs[place].m_pProxy1;
    removeOverlappingPair(proxy0, proxy1, dispatcher);
  }
  cleaned_ = nullptr;
}

}  // namespace engine
