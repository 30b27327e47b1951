// Sized blocks honour their alignment, tell at least the size asked for, and go back to the pool
// from the pointer alone.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "engine/base/SizedBlock.h"

namespace engine {
namespace {

TEST(SizedBlock, AlignedAndAsLargeAsAskedForEverySizeAndAlignment) {
  const std::size_t alignments[] = {1, 16, 32, 64, 256};
  const std::size_t sizes[] = {0, 1, 100, BlockPool::kMaxBlock - BlockPool::kAlignment, BlockPool::kMaxBlock, 5000};
  for (const std::size_t alignment : alignments) {
    for (const std::size_t size : sizes) {
      SCOPED_TRACE(testing::Message() << size << " bytes aligned to " << alignment);
      void* memory = SizedBlock::Allocate(size, alignment);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory) % std::max(alignment, BlockPool::kAlignment), 0u);
      EXPECT_GE(SizedBlock::Size(memory), size);
      std::memset(memory, 0x5a, SizedBlock::Size(memory));  // every byte told is usable
      SizedBlock::Release(memory);
    }
  }
  SizedBlock::Release(nullptr);
}

TEST(SizedBlock, AReleasedBlockIsReusedForTheSameRequest) {
  void* memory = SizedBlock::Allocate(200);
  SizedBlock::Release(memory);
  void* again = SizedBlock::Allocate(200);
  EXPECT_EQ(again, memory);
  SizedBlock::Release(again);
}

}  // namespace
}  // namespace engine
