#pragma once
// AllocationCounter: counts heap allocations at malloc in this program (AllocationCounter.cpp
// supplies malloc and its kin), so benchmarks can report them next to time, Bullet's and SQLite's
// included.

#include <cstdint>

namespace bench {

// Every malloc, calloc, realloc and aligned allocation since the program started.
std::uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

private:
  std::uint64_t start_;
};

}  // namespace bench
