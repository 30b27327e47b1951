/*
 * Turns a self-describing record into JSON. Write starts a writer on an empty object and lets the
 * record visit its fields; each visit converts its value and hands it to Put, which stores it in
 * the target on top of the targets_ stack. Structs and lists push a temporary target, let their
 * contents write into it, pop it and then Put the result into the enclosing one. The visited
 * values are only read, though the visitor interface passes them by non-const reference.
 */
#include "game/core/JsonFieldWriter.h"

#include <charconv>

using nlohmann::json;

namespace {

// The shortest decimal that reads back as the same float, so 0.1f is written as 0.1.
json FloatValue(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // Widening 0.1f directly would be written as 0.10000000149011612. Reading the short text "0.1"
  // back as a double gives the double that prints as 0.1. The plain widened value remains only if
  // the conversion to text fails.
  double shortest = value;
  if (error == std::errc{}) std::from_chars(buffer, end, shortest);
  return shortest;
}

json Floats(std::initializer_list<float> values) {
  json array = json::array();
  for (const float v : values) array.push_back(FloatValue(v));
  return array;
}

const char* WrapName(engine::WrapMode mode) {
  switch (mode) {
    case engine::WrapMode::Loop: return "Loop";
    case engine::WrapMode::PingPong: return "PingPong";
    case engine::WrapMode::Clamp: break;
  }
  // Reached for Clamp and for any value outside the enumeration.
  return "Clamp";
}

}  // namespace

// Only the address is kept, so the root must outlive the writer. It stays at the bottom of the
// stack, which is therefore never empty in Put.
JsonFieldWriter::JsonFieldWriter(json& root) : targets_{&root} {}

json JsonFieldWriter::Write(const engine::StructView& record) {
  json root = json::object();
  JsonFieldWriter writer(root);
  record.describe(record.object, writer);
  return root;
}

void JsonFieldWriter::Put(std::string_view name, json value) {
  json& target = *targets_.back();
  // An empty name means the value is the whole target, as a list slot needs. A named value on a
  // target that is still null turns it into an object first, and a repeated name replaces the
  // earlier value.
  if (name.empty()) target = std::move(value);
  else target[std::string(name)] = std::move(value);
}

void JsonFieldWriter::Visit(std::string_view name, bool& value, const engine::FieldInfo&) { Put(name, value); }

void JsonFieldWriter::Visit(std::string_view name, int& value, const engine::FieldInfo&) { Put(name, value); }

void JsonFieldWriter::Visit(std::string_view name, std::int64_t& value, const engine::FieldInfo&) { Put(name, value); }

void JsonFieldWriter::Visit(std::string_view name, float& value, const engine::FieldInfo&) {
  Put(name, FloatValue(value));
}

void JsonFieldWriter::Visit(std::string_view name, double& value, const engine::FieldInfo&) { Put(name, value); }

void JsonFieldWriter::Visit(std::string_view name, std::string& value, const engine::FieldInfo&) { Put(name, value); }

void JsonFieldWriter::Visit(std::string_view name, engine::Vec2& value, const engine::FieldInfo&) {
  Put(name, Floats({value.x, value.y}));
}

void JsonFieldWriter::Visit(std::string_view name, engine::Vec3& value, const engine::FieldInfo&) {
  Put(name, Floats({value.x, value.y, value.z}));
}

void JsonFieldWriter::Visit(std::string_view name, engine::Vec4& value, const engine::FieldInfo&) {
  Put(name, Floats({value.x, value.y, value.z, value.w}));
}

void JsonFieldWriter::Visit(std::string_view name, engine::Quat& value, const engine::FieldInfo&) {
  Put(name, Floats({value.x, value.y, value.z, value.w}));
}

void JsonFieldWriter::Visit(std::string_view name, engine::Color& value, const engine::FieldInfo&) {
  Put(name, Floats({value.r, value.g, value.b, value.a}));
}

void JsonFieldWriter::Visit(std::string_view name, engine::AnimationCurve& value, const engine::FieldInfo&) {
  json keys = json::array();
  // Each key is an array of time, value, in tangent and out tangent, in that order: a flat key of
  // value 1 at 0.5 is [0.5, 1.0, 0.0, 0.0].
  for (const engine::Keyframe& k : value.keys()) keys.push_back(Floats({k.time, k.value, k.inTangent, k.outTangent}));
  Put(name, json{{"keys", std::move(keys)},
                 {"preWrap", WrapName(value.preWrapMode())},
                 {"postWrap", WrapName(value.postWrapMode())}});
}

void JsonFieldWriter::VisitRef(std::string_view name, engine::ObjectHandle&, const engine::RefType&,
                               const engine::FieldInfo&) {
  // The key is kept with a null value, so the file shows the field but not which object it
  // referred to.
  Put(name, nullptr);
}

void JsonFieldWriter::VisitStruct(std::string_view name, const engine::StructView& view, const engine::FieldInfo&) {
  // Starts as an object so that a struct without fields is written as {} and not as null.
  json nested = json::object();
  targets_.push_back(&nested);
  view.describe(view.object, *this);
  // Popped before Put, which would otherwise store the struct into itself instead of its parent.
  targets_.pop_back();
  Put(name, std::move(nested));
}

void JsonFieldWriter::VisitList(std::string_view name, const engine::ListView& view, const engine::FieldInfo&) {
  json array = json::array();
  const std::size_t size = view.size(view.list);
  for (std::size_t i = 0; i < size; ++i) {
    // A fresh null for each element, which can become a plain value, an object or an array
    // depending on what the element visits. Its address is on the stack only until the pop, before
    // it is moved into the array.
    json element;
    targets_.push_back(&element);
    view.element(view.list, i, *this);
    targets_.pop_back();
    array.push_back(std::move(element));
  }
  Put(name, std::move(array));
}
