// The block pool hands released blocks back out, keeps size classes apart, and lets containers put
// their nodes in it without mixing up live nodes.

#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/BlockPool.h"

namespace engine {
namespace {

TEST(BlockPool, AReleasedBlockIsTheNextOfItsClassAndClassesStayApart) {
  const struct { std::size_t size, sameClass, otherClass; } cases[] = {{1, 16, 17}, {24, 32, 33}, {1000, 993, 1009}};
  for (const auto& c : cases) {
    void* block = BlockPool::Allocate(c.size);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % BlockPool::kAlignment, 0u) << c.size;
    BlockPool::Release(block, c.size);
    void* other = BlockPool::Allocate(c.otherClass);
    EXPECT_NE(other, block) << c.size << " and " << c.otherClass << " share no list";
    void* again = BlockPool::Allocate(c.sameClass);
    EXPECT_EQ(again, block) << c.size << " and " << c.sameClass << " are one class";
    BlockPool::Release(again, c.sameClass);
    BlockPool::Release(other, c.otherClass);
  }
}

TEST(BlockPool, LargeBlocksBypassTheFreeLists) {
  const std::size_t before = BlockPool::FreeBlocks();
  void* big = BlockPool::Allocate(BlockPool::kMaxBlock + 1);
  std::memset(big, 0xab, BlockPool::kMaxBlock + 1);
  BlockPool::Release(big, BlockPool::kMaxBlock + 1);
  EXPECT_EQ(BlockPool::FreeBlocks(), before);
}

TEST(BlockPool, ContainersReuseTheirNodesAndKeepEveryLiveOneIntact) {
  std::list<std::uint64_t, PoolAllocator<std::uint64_t>> list;
  std::vector<std::uint64_t> expected;  // what a plain list would hold
  std::map<int, std::uint64_t, std::less<int>, PoolAllocator<std::pair<const int, std::uint64_t>>> map;
  // Waves of growth and partial removal, so that nodes come back from the lists in a shuffled
  // order while others are live.
  for (int wave = 0; wave < 5; ++wave) {
    for (int i = 0; i < 200; ++i) {
      list.push_back(static_cast<std::uint64_t>(wave * 1000 + i));
      if ((wave * 1000 + i) % 3 != 0) expected.push_back(static_cast<std::uint64_t>(wave * 1000 + i));
      map[wave * 1000 + i] = static_cast<std::uint64_t>(i) * 7u;
    }
    for (auto it = list.begin(); it != list.end();) it = (*it % 3 == 0) ? list.erase(it) : std::next(it);
    for (auto it = map.begin(); it != map.end();) it = (it->first % 2 == 0) ? map.erase(it) : std::next(it);
  }
  EXPECT_EQ(std::vector<std::uint64_t>(list.begin(), list.end()), expected);
  for (const auto& [key, value] : map) {
    EXPECT_EQ(key % 2, 1);
    EXPECT_EQ(value, static_cast<std::uint64_t>(key % 1000) * 7u);
  }
  EXPECT_EQ(map.size(), 5u * 100u);

  // Once warm, the same work takes its nodes from the free lists.
  list.clear();
  const std::size_t free = BlockPool::FreeBlocks();
  for (int i = 0; i < 100; ++i) list.push_back(static_cast<std::uint64_t>(i));
  EXPECT_EQ(BlockPool::FreeBlocks(), free - 100);
}

struct Counted : Pooled {
  explicit Counted(int v) : value(v) {}
  virtual ~Counted() = default;
  int value;
};
struct Bigger : Counted {
  explicit Bigger(int v) : Counted(v) {}
  char payload[200] = {};
};

TEST(BlockPool, PooledClassesGoBackByTheirDynamicSize) {
  std::unique_ptr<Counted> big = std::make_unique<Bigger>(1);
  Bigger* address = static_cast<Bigger*>(big.get());
  big.reset();  // through the base: the sized delete gives the derived size
  std::unique_ptr<Counted> small = std::make_unique<Counted>(2);
  EXPECT_NE(static_cast<void*>(small.get()), static_cast<void*>(address));
  auto again = std::make_unique<Bigger>(3);
  EXPECT_EQ(again.get(), address);
  EXPECT_EQ(again->value, 3);
}

}  // namespace
}  // namespace engine
