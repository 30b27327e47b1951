#pragma once
// JsonFieldReader: fills described fields from a JSON object.
//
// Value forms: numbers and booleans as such; vectors as arrays; rotations as [x, y, z] Euler degrees
// or [x, y, z, w]; colours as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)]; curves as
// {"keys": [[time, value, in, out], ...], "preWrap": "Clamp"|"Loop"|"PingPong", "postWrap": ...};
// enums as numbers; references as {"path": "Child/Grandchild"} (within the template or scene being
// read; "" is its root) or {"asset": "Prefabs/Bullet"} (a resource), or null.
// Fields absent from the JSON keep their values. Each fault (wrong value type, unknown field) is
// one error line naming the file, the place and the field; reading goes on.

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/FieldVisitor.h"

namespace engine {

// Whether `j` is a whole number that T holds: get<T>() would wrap a larger one silently.
template <class T> bool FitsWhole(const nlohmann::json& j) {
  if (j.is_number_unsigned())
    return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
  return j.is_number_integer() && j.get<std::int64_t>() >= std::numeric_limits<T>::min() &&
         j.get<std::int64_t>() <= std::numeric_limits<T>::max();
}

// A reference by path that can only be resolved once the whole hierarchy exists.
struct PendingRef {
  ObjectHandle* slot;
  std::string path;
  const RefType* type;
  std::string where;
  bool required = false;
};

class JsonFieldReader : public FieldVisitor {
public:
  JsonFieldReader(const nlohmann::json& node, std::string file, std::string where, std::vector<PendingRef>& pending);

  // Describes `subject` from the node, then reports keys that matched no field (except `ignored`).
  template <class S> void Read(S& subject, std::string_view typeName, const std::vector<std::string>& ignored = {}) {
    subject.Describe(*this);
    ReportUnknown(typeName, ignored);
  }
  // The same for a record seen through its field description.
  void Read(const StructView& record, std::string_view typeName = {}) {
    record.describe(record.object, *this);
    ReportUnknown(typeName, {});
  }
  int errors() const { return errors_; }
  // How many required references were left without an object (each one of the error lines).
  int missingRequired() const { return missingRequired_; }
  // A value the JSON gave that its class refuses: one error line naming the file, the place and
  // the field, as a wrong value type gets.
  void Refuse(std::string_view name, std::string_view message);

  void Visit(std::string_view name, bool& value, const FieldInfo& info) override;
  void Visit(std::string_view name, int& value, const FieldInfo& info) override;
  void Visit(std::string_view name, std::int64_t& value, const FieldInfo& info) override;
  void Visit(std::string_view name, float& value, const FieldInfo& info) override;
  void Visit(std::string_view name, double& value, const FieldInfo& info) override;
  void Visit(std::string_view name, std::string& value, const FieldInfo& info) override;
  void Visit(std::string_view name, Vec2& value, const FieldInfo& info) override;
  void Visit(std::string_view name, Vec3& value, const FieldInfo& info) override;
  void Visit(std::string_view name, Vec4& value, const FieldInfo& info) override;
  void Visit(std::string_view name, Quat& value, const FieldInfo& info) override;
  void Visit(std::string_view name, Color& value, const FieldInfo& info) override;
  void Visit(std::string_view name, AnimationCurve& value, const FieldInfo& info) override;
  void VisitRef(std::string_view name, ObjectHandle& ref, const RefType& type, const FieldInfo& info) override;
  void VisitStruct(std::string_view name, const StructView& view, const FieldInfo& info) override;
  void VisitList(std::string_view name, const ListView& view, const FieldInfo& info) override;

private:
  static constexpr std::size_t kNoIndex = static_cast<std::size_t>(-1);
  // A node being read: the field it is (`name`, and `index` for a list entry) under the frame
  // before it. Its place in the file is only spelt out for an error line, since most nodes of a
  // big file (cube positions) have none.
  struct Frame {
    const nlohmann::json* node;
    std::string_view name;
    std::size_t index;
    std::vector<std::string> seen;
  };
  // The JSON value for a field, or nullptr when absent; marks it as seen.
  const nlohmann::json* Take(std::string_view name);
  std::string FrameWhere(std::size_t k) const;
  std::string Where(std::string_view name) const;
  void Fail(std::string_view name, std::string_view expected);
  bool ReadFloats(const nlohmann::json& j, float* out, std::size_t min, std::size_t max, std::size_t* count);
  void ReportUnknown(std::string_view typeName, const std::vector<std::string>& ignored);

  std::vector<Frame> frames_;
  std::string root_;  // the place of the first node
  std::string file_;
  std::vector<PendingRef>& pending_;
  int errors_ = 0;
  int missingRequired_ = 0;
};

}  // namespace engine
