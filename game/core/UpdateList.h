#pragma once
// UpdateList: one mode's plain registrations of the update dispatcher, in registration order, with
// an index beside them so that adding and removing find their entry without a scan.
//
// A pass walks the list by position while it changes, exactly as over a plain array: an entry
// added during the pass is reached in it, and removing an entry at or before the current position
// makes the entry after it miss the pass (it moves into the place already walked). Removal leaves
// a hole that the pass steps over; holes are closed up outside passes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "game/core/UpdateTarget.h"

class UpdateList {
public:
  // Appends unless the target is listed already; false when it was.
  bool Add(const UpdateTarget& target);
  // False when the target was not listed.
  bool Remove(const UpdateTarget& target);
  bool Contains(const UpdateTarget& target) const { return index_.contains(target); }

  // One pass: calls `tick` for each live target, by position (see above). A throw ends the pass.
  template <class Tick>
  void Walk(Tick tick) {
    const PassScope pass(*this);
    for (cursor_ = 0; cursor_ < slots_.size(); ++cursor_) {
      if (!slots_[cursor_]) continue;
      if (skip_ > 0) {
        --skip_;
        continue;
      }
      if (IUpdate* update = slots_[cursor_]->get()) tick(update);
    }
  }

  // The entries in order, for inspection.
  const std::vector<UpdateTarget>& Entries() const;
  std::size_t size() const { return index_.size(); }

private:
  struct Hash {
    std::size_t operator()(const UpdateTarget& t) const { return t.Hash(); }
  };
  class PassScope {
  public:
    explicit PassScope(UpdateList& list) : list_(list) {
      list_.walking_ = true;
      list_.skip_ = 0;
    }
    ~PassScope() {
      list_.walking_ = false;
      list_.skip_ = 0;
      list_.CloseUpIfSparse();
    }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;

  private:
    UpdateList& list_;
  };

  void CloseUpIfSparse();
  void CloseUp();

  std::vector<std::optional<UpdateTarget>> slots_;
  std::unordered_map<UpdateTarget, std::size_t, Hash> index_;  // target -> slot; never iterated
  std::size_t holes_ = 0;
  bool walking_ = false;
  std::size_t cursor_ = 0;
  std::size_t skip_ = 0;  // entries the pass skips, one per removal at or before its position
  mutable std::vector<UpdateTarget> entries_;
  mutable bool entriesStale_ = false;
};
