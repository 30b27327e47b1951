#pragma once
// TransformLookup: which binding sits on a transform (internal to engine/physics). Colliders look
// for their body up the hierarchy, and a body joining or leaving looks for the colliders below it;
// asking every component of every object what it is costs more than the rest of joining, with
// hundreds of cubes joining in one frame. An open-addressing table: lookups only (never iterated, so
// its order shows nowhere), and it allocates only when it grows.

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Transform;

template <class Value> class TransformLookup {
public:
  Value* Find(const Transform* transform) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = Home(transform);; i = (i + 1) & (slots_.size() - 1)) {
      if (slots_[i].key == transform) return slots_[i].value;
      if (!slots_[i].key) return nullptr;
    }
  }

  void Set(const Transform* transform, Value* value) {
    if ((count_ + 1) * 2 > slots_.size()) Grow(slots_.empty() ? 64 : slots_.size() * 2);
    std::size_t i = Home(transform);
    while (slots_[i].key && slots_[i].key != transform) i = (i + 1) & (slots_.size() - 1);
    if (!slots_[i].key) ++count_;
    slots_[i] = {transform, value};
  }

  void Erase(const Transform* transform) {
    if (slots_.empty()) return;
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = Home(transform);
    while (slots_[i].key != transform) {
      if (!slots_[i].key) return;
      i = (i + 1) & mask;
    }
    // Later entries of the run move back into the hole, so every key stays reachable from home.
    for (std::size_t j = (i + 1) & mask; slots_[j].key; j = (j + 1) & mask) {
      const std::size_t home = Home(slots_[j].key);
      const bool homeInHole = i <= j ? (home <= i || home > j) : (home <= i && home > j);
      if (homeInHole) {
        slots_[i] = slots_[j];
        i = j;
      }
    }
    slots_[i] = {};
    --count_;
  }

  // Room for this many entries, so setting up to that many allocates nothing.
  void Reserve(std::size_t count) {
    std::size_t size = slots_.empty() ? 64 : slots_.size();
    while (count * 2 > size) size *= 2;
    if (size > slots_.size()) Grow(size);
  }

private:
  struct Slot {
    const Transform* key = nullptr;
    Value* value = nullptr;
  };

  std::size_t Home(const Transform* key) const {
    // Fibonacci hashing of the address; its low bits are alignment.
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
  }

  void Grow(std::size_t size) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(size, Slot{});
    count_ = 0;
    for (const Slot& slot : old)
      if (slot.key) Set(slot.key, slot.value);
  }

  std::vector<Slot> slots_;  // a power of two long, at most half full
  std::size_t count_ = 0;
};

}  // namespace engine
