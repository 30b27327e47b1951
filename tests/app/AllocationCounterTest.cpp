#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "app/AllocationCounter.h"

namespace {

// The counter sits at malloc: operator new and the C allocations both count, frees do not.
TEST(AllocationCounter, CountsEveryAllocationAtMalloc) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer brings its own malloc; nothing is counted under it";
#else
  const heap::AllocationScope scope;
  auto boxed = std::make_unique<int>(7);
  void* raw = std::malloc(64);
  std::free(raw);
  EXPECT_EQ(scope.Count(), 2u);
#endif
}

}  // namespace
