#pragma once
// AttributeHelp<T>: lookups of the marker T — on registered classes (by the marker's name in the
// class registry) and on enumerators (attached with Attach).
//
// T names its registry marker with `static constexpr std::string_view kMarkerName`.

#include <concepts>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/ClassRegistry.h"
#include "game/core/DLLExtend.h"
#include "game/core/ReflectionHelp.h"

template <class T>
concept ClassMarkerType = requires {
  { T::kMarkerName } -> std::convertible_to<std::string_view>;
};

template <ClassMarkerType T> class AttributeHelp {
public:
  // Every class of the game's code that carries T itself, in declaration order.
  static std::vector<const engine::ClassInfo*> Handle() {
    std::vector<const engine::ClassInfo*> marked;
    for (const engine::ClassInfo* info : engine::ClassRegistry::Instance().WithMarker(T::kMarkerName))
      if (DLLExtend::IsGameClass(*info)) marked.push_back(info);
    return marked;
  }

  // True when any of the markers is a T.
  static bool IsMyAttribute(const std::vector<engine::ClassMarker>& attrs) {
    for (const engine::ClassMarker& marker : attrs)
      if (marker.name == T::kMarkerName) return true;
    return false;
  }

  // A new instance of `type`; nullptr when it cannot be created on its own.
  static std::unique_ptr<engine::Object> Type2Obj(const engine::ClassInfo* type) {
    return ReflectionHelp::CreateInstance<engine::Object>(type);
  }

  // Attaches `marker` to an enumerator (replacing an earlier one).
  template <class E>
  requires std::is_enum_v<E>
  static void Attach(E enumerator, T marker) { EnumMarkers().insert_or_assign(Key(enumerator), std::move(marker)); }

  // The T attached to that enumerator, or nullptr.
  template <class E>
  requires std::is_enum_v<E>
  static const T* GetAttribute(E enumObj) {
    const auto it = EnumMarkers().find(Key(enumObj));
    return it == EnumMarkers().end() ? nullptr : &it->second;
  }

private:
  using EnumKey = std::pair<std::type_index, long long>;

  template <class E> static EnumKey Key(E enumerator) {
    return {std::type_index(typeid(E)), static_cast<long long>(enumerator)};
  }
  static std::map<EnumKey, T>& EnumMarkers() {
    static std::map<EnumKey, T> markers;
    return markers;
  }
};
