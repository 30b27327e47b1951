/*
 * Keeps targets in slots in registration order, with index_ giving each target's slot. Removal
 * empties the slot instead of shifting the rest, so positions hold during a walk. Entries()
 * rebuilds its cached copy only after a change has marked it stale.
 */
#include "game/core/UpdateList.h"

bool UpdateList::Add(const UpdateTarget& target) {
  // The size before the append is the new entry's slot; a duplicate leaves both containers
  // untouched.
  if (!index_.emplace(target, slots_.size()).second) return false;
  slots_.emplace_back(target);
  entriesStale_ = true;
  return true;
}

bool UpdateList::Remove(const UpdateTarget& target) {
  const auto it = index_.find(target);
  if (it == index_.end()) return false;
  const std::size_t slot = it->second;
  index_.erase(it);
  slots_[slot].reset();
  ++holes_;
  entriesStale_ = true;
  if (walking_) {
    // In a plain array the entries behind would move down one place, the next one into the
    // place already walked.
    if (slot <= cursor_) ++skip_;
  } else {
    CloseUpIfSparse();
  }
  return true;
}

const std::vector<UpdateTarget>& UpdateList::Entries() const {
  if (entriesStale_) {
    entries_.clear();
    for (const auto& slot : slots_)
      if (slot) entries_.push_back(*slot);
    entriesStale_ = false;
  }
  return entries_;
}

void UpdateList::CloseUpIfSparse() {
  // With 10 slots, 5 holes stay and a sixth closes the list up.
  if (holes_ * 2 > slots_.size()) CloseUp();
}

void UpdateList::CloseUp() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i]) continue;
    // Must come before the move, which empties the target out of slot i.
    index_[*slots_[i]] = out;
    if (out != i) slots_[out] = std::move(slots_[i]);
    ++out;
  }
  slots_.resize(out);
  holes_ = 0;
}
