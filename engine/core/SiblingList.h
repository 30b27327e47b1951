#pragma once
// SiblingList: the ordered children of a transform, or the roots of a world.
//
// Each member knows its slot, so leaving is O(1): the slot is emptied and the list is closed up
// the next time it is read in order. Bulk destroys and re-parents thus cost O(N), and the order of
// the members left is kept.

#include <cstddef>
#include <vector>

namespace engine {

class Transform;

class SiblingList {
public:
  void PushBack(Transform* t);
  void Insert(Transform* t, std::size_t index);  // index in the closed-up list, clamped
  void Remove(Transform* t);
  void Reserve(std::size_t count) { items_.reserve(count); }
  // The last member taken out, or nullptr when empty.
  Transform* PopBack();
  bool Contains(const Transform* t) const;
  // Closed up, in order.
  const std::vector<Transform*>& View() const;
  std::size_t size() const { return items_.size() - holes_; }
  bool empty() const { return size() == 0; }
  // The position among the members, closing up first.
  std::size_t IndexOf(const Transform* t) const;

private:
  void Close() const;
  mutable std::vector<Transform*> items_;
  mutable std::size_t holes_ = 0;
};

}  // namespace engine
