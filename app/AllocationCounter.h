#pragma once
// AllocationCounter: counts heap allocations at malloc in this program (AllocationCounter.cpp
// supplies malloc and its kin), Bullet's and SQLite's included, for the benchmarks and for
// `pixelway --profile`. Nothing is counted until counting starts, nor ever under the address
// sanitizer (which brings its own malloc) or in the browser build.

#include <cstdint>

namespace heap {

// Counts from now on (for the rest of the program).
void StartCounting();

// Every malloc, calloc, realloc and aligned allocation since counting started.
std::uint64_t AllocationCount();

// Allocations made between construction and Count(); starts counting.
class AllocationScope {
public:
  AllocationScope() : start_((StartCounting(), AllocationCount())) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

private:
  std::uint64_t start_;
};

}  // namespace heap
