// An object leaving the pair cache must leave the pair list exactly as Bullet's own cache does:
// the order of pairs decides the order of contacts, and with it the whole run.
#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

#include <utility>
#include <vector>

#include "engine/physics/PairCache.h"

namespace engine::test {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

struct RemovalCase {
  const char* name;
  Pairs pairs;  // by proxy number, in the order they are added
  int leaving;
};

Pairs Listed(btOverlappingPairCache& cache) {
  Pairs listed;
  const btBroadphasePairArray& pairs = cache.getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i)
    listed.emplace_back(pairs[i].m_pProxy0->m_uniqueId, pairs[i].m_pProxy1->m_uniqueId);
  return listed;
}

// Adds the pairs, takes one proxy out the way a collision world does, and lists what is left.
Pairs AfterRemoval(btOverlappingPairCache& cache, std::vector<btBroadphaseProxy>& proxies, const RemovalCase& c) {
  for (auto [a, b] : c.pairs) cache.addOverlappingPair(&proxies[a], &proxies[b]);
  cache.cleanProxyFromPairs(&proxies[c.leaving], nullptr);
  cache.removeOverlappingPairsContainingProxy(&proxies[c.leaving], nullptr);
  return Listed(cache);
}

std::vector<btBroadphaseProxy> Proxies(int count) {
  std::vector<btBroadphaseProxy> proxies(count);
  for (int i = 0; i < count; ++i) {
    proxies[i].m_uniqueId = i;
    proxies[i].m_collisionFilterGroup = 1;
    proxies[i].m_collisionFilterMask = 1;
  }
  return proxies;
}

TEST(PairCacheTest, RemovalLeavesThePairsInBulletsOrder) {
  const RemovalCase cases[] = {
      {"no pairs", {{1, 2}, {2, 3}}, 0},
      {"one pair in the middle", {{1, 2}, {0, 3}, {2, 3}, {1, 3}}, 0},
      {"the last pair", {{1, 2}, {2, 3}, {0, 1}}, 0},
      {"first and last", {{0, 1}, {2, 3}, {1, 2}, {0, 2}}, 0},
      {"a run at the end", {{1, 2}, {0, 1}, {2, 3}, {0, 2}, {0, 3}}, 0},
      {"every pair", {{0, 1}, {0, 2}, {0, 3}, {0, 4}}, 0},
      {"scattered", {{0, 1}, {1, 2}, {0, 2}, {2, 3}, {0, 3}, {3, 4}, {1, 4}, {0, 4}, {2, 4}}, 0},
      {"as the higher of its pairs", {{1, 4}, {2, 3}, {3, 4}, {1, 2}, {2, 4}}, 4},
  };
  for (const RemovalCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<btBroadphaseProxy> ours = Proxies(5);
    std::vector<btBroadphaseProxy> bullets = Proxies(5);
    PairCache cache;
    btHashedOverlappingPairCache reference;
    const Pairs left = AfterRemoval(cache, ours, c);
    EXPECT_EQ(left, AfterRemoval(reference, bullets, c));
    for (auto [a, b] : left) EXPECT_NE(cache.findPair(&ours[a], &ours[b]), nullptr);
  }
}

TEST(PairCacheTest, PairsChangedBetweenCleanAndRemovalAreStillAllRemoved) {
  std::vector<btBroadphaseProxy> proxies = Proxies(4);
  PairCache cache;
  cache.addOverlappingPair(&proxies[0], &proxies[1]);
  cache.addOverlappingPair(&proxies[1], &proxies[2]);
  cache.cleanProxyFromPairs(&proxies[0], nullptr);
  // The places found by the clean are stale now: the removal must look again.
  cache.addOverlappingPair(&proxies[0], &proxies[3]);
  cache.removeOverlappingPair(&proxies[0], &proxies[1], nullptr);
  cache.addOverlappingPair(&proxies[0], &proxies[2]);
  cache.removeOverlappingPairsContainingProxy(&proxies[0], nullptr);
  EXPECT_EQ(Listed(cache), (Pairs{{1, 2}}));
}

}  // namespace
}  // namespace engine::test
