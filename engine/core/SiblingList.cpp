#include "engine/core/SiblingList.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SiblingList::PushBack(Transform* t) {
  t->siblingList_ = this;
  t->siblingSlot_ = items_.size();
  items_.push_back(t);
}

void SiblingList::Insert(Transform* t, std::size_t index) {
  Close();
  index = std::min(index, items_.size());
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), t);
  t->siblingList_ = this;
  for (std::size_t i = index; i < items_.size(); ++i) items_[i]->siblingSlot_ = i;
}

void SiblingList::Remove(Transform* t) {
  if (t->siblingList_ != this) return;
  t->siblingList_ = nullptr;
  const std::size_t slot = t->siblingSlot_;
  if (slot + 1 == items_.size()) {
    items_.pop_back();
    // Trailing holes go at once, so a list emptied from the back never needs closing.
    while (!items_.empty() && !items_.back()) {
      items_.pop_back();
      --holes_;
    }
    return;
  }
  items_[slot] = nullptr;
  // Closed up once half is holes, so a list nobody reads stays bounded (amortised O(1) still).
  if (++holes_ * 2 > items_.size()) Close();
}

Transform* SiblingList::PopBack() {
  Close();
  if (items_.empty()) return nullptr;
  Transform* t = items_.back();
  Remove(t);
  return t;
}

bool SiblingList::Contains(const Transform* t) const { return t && t->siblingList_ == this; }

const std::vector<Transform*>& SiblingList::View() const {
  Close();
  return items_;
}

std::size_t SiblingList::IndexOf(const Transform* t) const {
  Close();
  return t->siblingSlot_;
}

void SiblingList::Close() const {
  if (holes_ == 0) return;
  std::size_t out = 0;
  for (Transform* t : items_) {
    if (!t) continue;
    t->siblingSlot_ = out;
    items_[out++] = t;
  }
  items_.resize(out);
  holes_ = 0;
}

}  // namespace engine
