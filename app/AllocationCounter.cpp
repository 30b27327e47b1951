#include "app/AllocationCounter.h"

#include <atomic>
#include <cerrno>
#include <cstddef>

// Counted at malloc itself (glibc lets a program supply its own), so Bullet's and SQLite's
// allocations count as well as operator new's, which goes through malloc. The address sanitizer
// supplies malloc itself, and the browser's C library has no glibc entry points to forward to:
// under either nothing is counted.

namespace {
std::atomic<bool> counting{false};
std::atomic<std::uint64_t> allocations{0};
[[maybe_unused]] void Count() {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

namespace heap {
void StartCounting() { counting.store(true, std::memory_order_relaxed); }
std::uint64_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace heap

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
  Count();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  Count();
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) noexcept {
  Count();
  return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
  Count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  Count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  Count();
  void* p = __libc_memalign(alignment, size);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}
#endif
