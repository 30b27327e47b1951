#pragma once
// UpdateList<Entry>: one mode's registrations of the update dispatcher (plain targets or interval
// entries), in registration order, with an index beside them so that adding and removing find
// their entry without a scan.
//
// A pass walks the list by position while it changes, exactly as over a plain array: an entry
// added during the pass is reached in it, and removing an entry at or before the current position
// makes the entry after it miss the pass (it moves into the place already walked). Removal leaves
// a hole that the pass steps over; holes are closed up outside passes.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/BlockPool.h"
#include "game/core/SpaceUpdateInfo.h"
#include "game/core/UpdateTarget.h"

inline const UpdateTarget& TargetOf(const UpdateTarget& target) { return target; }
inline const UpdateTarget& TargetOf(const SpaceUpdateInfo& info) { return info.iupdate; }

template <class Entry> class UpdateList {
public:
  // Room for a busy level's registrations from the start, so that bullets joining mid-run do not
  // grow the storage.
  static constexpr std::size_t kInitialRoom = 256;
  UpdateList() {
    slots_.reserve(kInitialRoom);
    index_.reserve(kInitialRoom);
  }

  // Appends unless its target is listed already; false when it was.
  bool Add(Entry entry) {
    if (!index_.emplace(TargetOf(entry), slots_.size()).second) return false;
    slots_.emplace_back(std::move(entry));
    return true;
  }
  // False when the target was not listed.
  bool Remove(const UpdateTarget& target) {
    const auto it = index_.find(target);
    if (it == index_.end()) return false;
    const std::size_t slot = it->second;
    index_.erase(it);
    slots_[slot].reset();
    ++holes_;
    if (walking_) {
      // In a plain array the entries behind would move down one place, the next one into the
      // place already walked.
      if (slot <= cursor_) ++skip_;
    } else {
      CloseUpIfSparse();
    }
    return true;
  }
  bool Contains(const UpdateTarget& target) const { return index_.contains(target); }

  // One pass: calls `visit(entry)` for each entry, by position (see above). A throw ends the pass.
  template <class Visit> void Walk(Visit visit) {
    const PassScope pass(*this);
    for (cursor_ = 0; cursor_ < slots_.size(); ++cursor_) {
      if (!slots_[cursor_]) continue;
      if (skip_ > 0) {
        --skip_;
        continue;
      }
      visit(*slots_[cursor_]);  // may add (growing slots_) or remove: nothing is held across it
    }
  }
  // During a pass: the target's entry if it is listed at or before the pass's position (where a
  // plain array would still hold it after the call), else nullptr.
  Entry* FindWalked(const UpdateTarget& target) {
    const auto it = index_.find(target);
    return it != index_.end() && it->second <= cursor_ ? &*slots_[it->second] : nullptr;
  }

  // The entries in order, for inspection.
  std::vector<Entry> Entries() const {
    std::vector<Entry> entries;
    for (const auto& slot : slots_)
      if (slot) entries.push_back(*slot);
    return entries;
  }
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

  void CloseUpIfSparse() {
    if (holes_ * 2 <= slots_.size()) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i]) continue;
      index_[TargetOf(*slots_[i])] = out;
      if (out != i) slots_[out] = std::move(slots_[i]);
      ++out;
    }
    slots_.resize(out);
    holes_ = 0;
  }

  std::vector<std::optional<Entry>> slots_;
  // target -> slot; never iterated. Bullets register and leave every frame: nodes in the block pool.
  std::unordered_map<UpdateTarget, std::size_t, Hash, std::equal_to<UpdateTarget>,
                     engine::PoolAllocator<std::pair<const UpdateTarget, std::size_t>>>
      index_;
  std::size_t holes_ = 0;
  bool walking_ = false;
  std::size_t cursor_ = 0;
  std::size_t skip_ = 0;  // entries the pass skips, one per removal at or before its position
};
