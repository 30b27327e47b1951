#pragma once
// AllocationCounter: counts calls of the global operator new in this program (AllocationCounter.cpp
// replaces it), so benchmarks can report heap allocations next to time.

#include <cstdint>

namespace bench {

// Every operator new (all forms) since the program started.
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
