/*
 * Hash table from transform to body binding, using linear probing. A null key marks an empty slot,
 * so keys must not be null. Set keeps at least half the slots empty, which is what ends the probe
 * loops.
 */
#include "engine/physics/BodyLookup.h"

#include <utility>

namespace engine {

std::size_t BodyLookup::Home(const Transform* key) const {
  // Fibonacci hashing of the address; its low bits are alignment.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
  // Masking with size - 1 stands in for a modulo and needs a power-of-two table.
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

BodyBinding* BodyLookup::Find(const Transform* transform) const {
  if (slots_.empty()) return nullptr;
  for (std::size_t i = Home(transform);; i = (i + 1) & (slots_.size() - 1)) {
    if (slots_[i].key == transform) return slots_[i].body;
    if (!slots_[i].key) return nullptr;
  }
}

void BodyLookup::Set(const Transform* transform, BodyBinding* body) {
  // With 64 slots, 32 entries fit, and the next Set doubles the table first.
  if ((count_ + 1) * 2 > slots_.size()) Grow();
  std::size_t i = Home(transform);
  while (slots_[i].key && slots_[i].key != transform) i = (i + 1) & (slots_.size() - 1);
  if (!slots_[i].key) ++count_;
  slots_[i] = {transform, body};
}

void BodyLookup::Erase(const Transform* transform) {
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
    // An entry may fill the hole at i unless its home lies after i and up to j, counting around
    // the end. With i = 62 and j = 1, home 60 moves but home 63 stays.
    const bool homeInHole = i <= j ? (home <= i || home > j) : (home <= i && home > j);
    if (homeInHole) {
      slots_[i] = slots_[j];
      i = j;
    }
  }
  slots_[i] = {};
  --count_;
}

void BodyLookup::Grow() {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(old.empty() ? 64 : old.size() * 2, Slot{});
  // Set counts each entry again as it is reinserted.
  count_ = 0;
  for (const Slot& slot : old)
    if (slot.key) Set(slot.key, slot.body);
}

}  // namespace engine
