#pragma once
// StepList: the members of a module that it steps once per pass, in the order they joined. A
// member may join or leave during a pass: one that joins is stepped in the same pass, one that
// leaves is not stepped again, and nobody else is skipped or stepped twice.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

template <class T> class StepList {
public:
  // Joins at the end (a member already in moves to the end).
  void Add(T* member) {
    Remove(member);
    members_.push_back(member);
  }
  void Remove(T* member) {
    const auto it = std::find(members_.begin(), members_.end(), member);
    if (it == members_.end()) return;
    const auto index = static_cast<std::size_t>(it - members_.begin());
    members_.erase(it);
    if (index < cursor_) --cursor_;
  }
  // Calls `step(member)` for each member.
  template <class F> void StepAll(F step) {
    for (cursor_ = 0; cursor_ < members_.size(); ++cursor_) step(*members_[cursor_]);
    cursor_ = 0;
  }
  std::size_t size() const { return members_.size(); }

private:
  std::vector<T*> members_;
  std::size_t cursor_ = 0;  // the member being stepped; removals before it move it back
};

}  // namespace engine
