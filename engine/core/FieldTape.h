#pragma once
// FieldTape: copies described fields from one object to another of the same class.
//
// Recording walks the source's description and keeps each value in order; applying walks the
// destination's description and writes them back. References to objects inside the copied
// hierarchy are re-pointed at their copies through the remap table; others are kept as they are.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

struct HandleHash {
  std::size_t operator()(ObjectHandle h) const {
    return (static_cast<std::size_t>(h.index) << 32) ^ h.generation;
  }
};
using RemapTable = std::unordered_map<ObjectHandle, ObjectHandle, HandleHash>;

class FieldTape {
public:
  template <class S> void Record(S& source) {
    values_.clear();
    Recorder r(values_);
    source.Describe(r);
  }
  template <class S> void Apply(S& destination, const RemapTable& remap) {
    Applier a(values_, remap);
    destination.Describe(a);
  }

private:
  using Value = std::variant<bool, int, std::int64_t, float, double, std::string, Vec2, Vec3, Vec4, Quat,
                             Color, AnimationCurve, ObjectHandle, std::size_t>;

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
    void VisitRef(std::string_view, ObjectHandle& v, const RefType&, const FieldInfo&) override { out_.emplace_back(v); }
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
    Applier(const std::vector<Value>& in, const RemapTable& remap) : in_(in), remap_(remap) {}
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
      const auto it = remap_.find(h);
      v = it == remap_.end() ? h : it->second;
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
        if (const T* p = std::get_if<T>(&in_[next_])) v = *p;
      ++next_;
    }
    const std::vector<Value>& in_;
    const RemapTable& remap_;
    std::size_t next_ = 0;
  };

  std::vector<Value> values_;
};

}  // namespace engine
