#pragma once
// FieldTape: copies described fields from one object to another of the same class.
//
// Recording walks the source's description and keeps each value in order; applying walks the
// destination's description and writes them back. References to objects inside the copied
// hierarchy are re-pointed at their copies through the remap table; others are kept as they are.

#include <algorithm>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

struct HandleHash {
  std::size_t operator()(ObjectHandle h) const { return (static_cast<std::size_t>(h.index) << 32) ^ h.generation; }
};

// Originals' handles to their copies'. Open addressing in one block, so a copy of N objects
// allocates once for its table instead of once per entry.
class RemapTable {
public:
  // Room for `count` entries without growing.
  void reserve(std::size_t count) {
    std::size_t capacity = 16;
    while (capacity < count * 2) capacity *= 2;
    if (capacity > slots_.size()) Rehash(capacity);
  }
  void Add(ObjectHandle from, ObjectHandle to) {
    if ((size_ + 1) * 2 > slots_.size()) Rehash(std::max<std::size_t>(16, slots_.size() * 2));
    Slot& slot = SlotFor(from);
    if (slot.from.index == 0) ++size_;
    slot = {from, to};
  }
  // The copy's handle, or nullptr when `from` was not copied.
  const ObjectHandle* Find(ObjectHandle from) const {
    if (slots_.empty() || from.index == 0) return nullptr;
    const Slot& slot = const_cast<RemapTable*>(this)->SlotFor(from);
    return slot.from.index == 0 ? nullptr : &slot.to;
  }
  std::size_t size() const { return size_; }

private:
  struct Slot {
    ObjectHandle from, to;  // from.index 0: empty
  };
  Slot& SlotFor(ObjectHandle from) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Mix(from) & mask;; i = (i + 1) & mask)
      if (slots_[i].from.index == 0 || slots_[i].from == from) return slots_[i];
  }
  // Spreads index and generation over every bit, so that neighbouring handles land apart.
  static std::size_t Mix(ObjectHandle h) {
    std::uint64_t x = (static_cast<std::uint64_t>(h.index) << 32 | h.generation) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(x ^ (x >> 29));
  }
  void Rehash(std::size_t capacity) {
    std::vector<Slot> old(capacity);
    old.swap(slots_);
    size_ = 0;
    for (const Slot& slot : old)
      if (slot.from.index != 0) Add(slot.from, slot.to);
  }
  std::vector<Slot> slots_;  // a power of two in size, at most half full
  std::size_t size_ = 0;
};

class FieldTape {
public:
  template <class S> void Record(S& source) {
    values_.clear();
    Recorder r(values_);
    source.Describe(r);
  }
  // Moves the recorded values into `destination`: strings, lists and curves are copied once.
  template <class S> void Apply(S& destination, const RemapTable& remap) {
    Applier a(values_, remap);
    destination.Describe(a);
  }

private:
  using Value = std::variant<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat, Color,
                             AnimationCurve, ObjectHandle, std::size_t>;

  class Recorder : public FieldVisitor {
  public:
    explicit Recorder(std::vector<Value>& out) : out_(out) {}
    void Visit(std::string_view, bool& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, int& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, std::int64_t& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, float& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, double& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, std::string& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, Vec2& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, Vec3& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, Vec4& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, Quat& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, Color& v, const FieldInfo&) override { out_.emplace_back(v); }
    void Visit(std::string_view, AnimationCurve& v, const FieldInfo&) override { out_.emplace_back(v); }
    void VisitRef(std::string_view, ObjectHandle& v, const RefType&, const FieldInfo&) override {
      out_.emplace_back(v);
    }
    void VisitStruct(std::string_view, const StructView& s, const FieldInfo&) override { s.describe(s.object, *this); }
    void VisitList(std::string_view, const ListView& l, const FieldInfo&) override {
      const std::size_t n = l.size(l.list);
      out_.emplace_back(n);
      for (std::size_t i = 0; i < n; ++i) l.element(l.list, i, *this);
    }

  private:
    std::vector<Value>& out_;
  };

  class Applier : public FieldVisitor {
  public:
    Applier(std::vector<Value>& in, const RemapTable& remap) : in_(in), remap_(remap) {}
    void Visit(std::string_view, bool& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, int& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, std::int64_t& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, float& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, double& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, std::string& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, Vec2& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, Vec3& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, Vec4& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, Quat& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, Color& v, const FieldInfo&) override { Take(v); }
    void Visit(std::string_view, AnimationCurve& v, const FieldInfo&) override { Take(v); }
    void VisitRef(std::string_view, ObjectHandle& v, const RefType&, const FieldInfo&) override {
      ObjectHandle h;
      Take(h);
      const ObjectHandle* copy = remap_.Find(h);
      v = copy ? *copy : h;
    }
    void VisitStruct(std::string_view, const StructView& s, const FieldInfo&) override { s.describe(s.object, *this); }
    void VisitList(std::string_view, const ListView& l, const FieldInfo&) override {
      std::size_t n = 0;
      Take(n);
      l.resize(l.list, n);
      for (std::size_t i = 0; i < n; ++i) l.element(l.list, i, *this);
    }

  private:
    // Descriptions are the same code on both sides, so the kinds always line up.
    template <class T> void Take(T& v) {
      if (next_ < in_.size())
        if (T* p = std::get_if<T>(&in_[next_])) v = std::move(*p);
      ++next_;
    }
    std::vector<Value>& in_;
    const RemapTable& remap_;
    std::size_t next_ = 0;
  };

  std::vector<Value> values_;
};

}  // namespace engine
