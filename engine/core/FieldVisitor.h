#pragma once
// FieldVisitor: walks the authored fields of a component or record.
//
// A class describes its fields once, in declaration order, with `Field(visitor, "name", member)`.
// That one description serves every use: loading from JSON (JsonFieldReader), copying a live object
// (FieldTape), and checking content. The name "" stands for "the current value itself" (list
// elements).

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class GameObject;
class FieldVisitor;

// Metadata that travels with a field: a label to show, a read-only marker, a remark; and, for a
// reference, whether its object cannot do without it (a template lacking it is broken content).
struct FieldInfo {
  std::string_view label;
  bool readOnly = false;
  std::string_view remark;
  bool required = false;
};

// What a reference field may point at, and how to find it from authored content.
struct RefType {
  std::string_view name;
  Object* (*accept)(Object*);              // the object itself if it has this type, else nullptr
  Object* (*fromGameObject)(GameObject*);  // what a path to that game object denotes
  Object* (*loadAsset)(std::string_view);  // the asset at a resource path
};

struct StructView {
  void* object;
  void (*describe)(void* object, FieldVisitor& visitor);
};

struct ListView {
  void* list;
  std::size_t (*size)(const void* list);
  void (*resize)(void* list, std::size_t size);
  void (*element)(void* list, std::size_t index, FieldVisitor& visitor);
};

class FieldVisitor {
public:
  virtual ~FieldVisitor() = default;
  virtual void Visit(std::string_view name, bool& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, int& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, std::int64_t& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, float& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, double& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, std::string& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, Vec2& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, Vec3& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, Vec4& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, Quat& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, Color& value, const FieldInfo& info) = 0;
  virtual void Visit(std::string_view name, AnimationCurve& value, const FieldInfo& info) = 0;
  virtual void VisitRef(std::string_view name, ObjectHandle& ref, const RefType& type, const FieldInfo& info) = 0;
  virtual void VisitStruct(std::string_view name, const StructView& view, const FieldInfo& info) = 0;
  virtual void VisitList(std::string_view name, const ListView& view, const FieldInfo& info) = 0;
};

template <class T> const RefType& RefTypeOf();

namespace detail {
template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
concept Describable = requires(T& t, FieldVisitor& v) {
  t.Describe(v);
};
}  // namespace detail

// Describes one field; picks the visitor entry by the field's type.
template <class T> void Field(FieldVisitor& v, std::string_view name, T& value, const FieldInfo& info = {}) {
  if constexpr (std::is_enum_v<T>) {
    int raw = static_cast<int>(value);
    v.Visit(name, raw, info);
    value = static_cast<T>(raw);
  } else if constexpr (detail::IsRef<T>::value) {
    v.VisitRef(name, value.handleRef(), RefTypeOf<typename T::element_type>(), info);
  } else if constexpr (detail::IsVector<T>::value) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<char> for flags");
    ListView view{&value, [](const void* l) { return static_cast<const T*>(l)->size(); },
                  [](void* l, std::size_t n) { static_cast<T*>(l)->resize(n); },
                  [](void* l, std::size_t i, FieldVisitor& fv) { Field(fv, "", (*static_cast<T*>(l))[i]); }};
    v.VisitList(name, view, info);
  } else if constexpr (detail::Describable<T>) {
    StructView view{&value, [](void* o, FieldVisitor& fv) { static_cast<T*>(o)->Describe(fv); }};
    v.VisitStruct(name, view, info);
  } else {
    v.Visit(name, value, info);
  }
}

}  // namespace engine

#include "engine/core/RefType.h"
