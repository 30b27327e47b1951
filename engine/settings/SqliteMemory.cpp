// SQLite's allocations go through the engine's block pool: every settings write runs a statement
// whose step makes and drops a few small blocks (cursors, records), and the game writes its pixel
// balance each time the box's fill changes, in the middle of play. Blocks past the pool's largest
// class go to the heap, as the pool does for everyone.

#include "engine/settings/SqliteMemory.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/base/SizedBlock.h"

namespace engine {
namespace {

// SQLite expects a null on failure; an exception must not cross its C frames.
void* Allocate(int size) {
  try {
    return SizedBlock::Allocate(static_cast<std::size_t>(size));
  } catch (const std::bad_alloc&) { return nullptr; }
}

void Free(void* memory) { SizedBlock::Release(memory); }

int Size(void* memory) { return memory ? static_cast<int>(SizedBlock::Size(memory)) : 0; }

void* Reallocate(void* memory, int size) {
  void* grown = Allocate(size);
  if (!grown) return nullptr;  // the old block stays the caller's
  std::memcpy(grown, memory, std::min(SizedBlock::Size(memory), static_cast<std::size_t>(size)));
  SizedBlock::Release(memory);
  return grown;
}

int Roundup(int size) {
  constexpr int kStep = static_cast<int>(BlockPool::kAlignment);
  return (size + kStep - 1) / kStep * kStep;
}

int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}

const sqlite3_mem_methods kMethods = {Allocate, Free, Reallocate, Size, Roundup, Init, Shutdown, nullptr};

}  // namespace

bool UseBlockPoolForSqlite() { return sqlite3_config(SQLITE_CONFIG_MALLOC, &kMethods) == SQLITE_OK; }

}  // namespace engine
