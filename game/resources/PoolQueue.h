#pragma once
// PoolQueue<T>: the first-in first-out queue of a pool, on a ring buffer that keeps its storage.
// A pool's queue empties and refills every frame; a deque would give back and take blocks from
// the heap as it does, this does not once it has grown to the pool's peak.

#include <cstddef>
#include <utility>
#include <vector>

namespace ORLEQ::Manager {

template <class T> class PoolQueue {
public:
  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }

  T& front() { return slots_[head_]; }
  // The entry `i` places from the front.
  const T& operator[](std::size_t i) const { return slots_[(head_ + i) % slots_.size()]; }

  void push_back(T value) {
    if (count_ == slots_.size()) Grow();
    slots_[(head_ + count_) % slots_.size()] = std::move(value);
    ++count_;
  }

  // Takes the front entry out; its slot lets go of what it held.
  T pop_front() {
    T value = std::exchange(slots_[head_], T{});
    head_ = (head_ + 1) % slots_.size();
    --count_;
    return value;
  }

  // Empties the queue and gives its storage back.
  void clear() {
    slots_ = {};
    head_ = 0;
    count_ = 0;
  }

private:
  // Doubles the storage, laying the entries out from the start in queue order.
  void Grow() {
    std::vector<T> grown(slots_.empty() ? 16 : slots_.size() * 2);
    for (std::size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    slots_ = std::move(grown);
    head_ = 0;
  }

  std::vector<T> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace ORLEQ::Manager
