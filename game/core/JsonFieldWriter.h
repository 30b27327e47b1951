#pragma once
// JsonFieldWriter: turns described fields into a JSON object, in the forms engine::JsonFieldReader
// reads back: numbers, strings, vectors, rotations [x, y, z, w] and colours [r, g, b, a] as arrays,
// curves as {"keys", "preWrap", "postWrap"}, lists as arrays, nested records as objects. References
// cannot be written by path from here and are written as null.

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/FieldVisitor.h"

class JsonFieldWriter : public engine::FieldVisitor {
public:
  // The fields of a described record as one JSON object.
  static nlohmann::json Write(const engine::StructView& record);

  void Visit(std::string_view name, bool& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, int& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, std::int64_t& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, float& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, double& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, std::string& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, engine::Vec2& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, engine::Vec3& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, engine::Vec4& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, engine::Quat& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, engine::Color& value, const engine::FieldInfo& info) override;
  void Visit(std::string_view name, engine::AnimationCurve& value, const engine::FieldInfo& info) override;
  void VisitRef(std::string_view name, engine::ObjectHandle& ref, const engine::RefType& type,
                const engine::FieldInfo& info) override;
  void VisitStruct(std::string_view name, const engine::StructView& view, const engine::FieldInfo& info) override;
  void VisitList(std::string_view name, const engine::ListView& view, const engine::FieldInfo& info) override;

private:
  explicit JsonFieldWriter(nlohmann::json& root);
  // Stores a value under `name` in the current object, or as the current value itself for "".
  void Put(std::string_view name, nlohmann::json value);

  std::vector<nlohmann::json*> targets_;
};
