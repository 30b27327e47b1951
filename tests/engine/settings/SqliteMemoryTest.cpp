// SQLite's memory runs through the block pool from the program's start, and its blocks keep
// their size and their bytes across a reallocation.

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/base/BlockPool.h"

namespace {

TEST(SqliteMemory, SqliteBlocksComeFromTheBlockPool) {
  void* block = sqlite3_malloc(40);  // the first call initialises SQLite
  ASSERT_NE(block, nullptr);
  const std::size_t before = engine::BlockPool::FreeBlocks();
  sqlite3_free(block);
  EXPECT_EQ(engine::BlockPool::FreeBlocks(), before + 1);
}

TEST(SqliteMemory, ReallocationKeepsTheBytesAndTheSizeCoversTheRequest) {
  const struct { int from, to; } cases[] = {{1, 100}, {100, 8}, {1000, 1100}, {1000, 5000}, {70000, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc(c.from));
    ASSERT_NE(bytes, nullptr);
    EXPECT_GE(sqlite3_msize(bytes), static_cast<sqlite3_uint64>(c.from));
    for (int k = 0; k < c.from; ++k) bytes[k] = static_cast<unsigned char>(k * 7);
    bytes = static_cast<unsigned char*>(sqlite3_realloc(bytes, c.to));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 8, 0u);
    EXPECT_GE(sqlite3_msize(bytes), static_cast<sqlite3_uint64>(c.to));
    int kept = 0;
    for (int k = 0; k < std::min(c.from, c.to); ++k) kept += bytes[k] == static_cast<unsigned char>(k * 7);
    EXPECT_EQ(kept, std::min(c.from, c.to));
    std::fill(bytes, bytes + c.to, 0);  // every byte asked for is the caller's
    sqlite3_free(bytes);
  }
}

}  // namespace
