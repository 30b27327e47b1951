#pragma once
// ClassRegistry: the one registry of the engine's and the game's classes.
//
// Each class has a short name ("GunConfig"), a full name ("ORLEQ.Manager.GunConfig"), its
// declaration order (the order of registration, which the programs fix by calling the layers'
// registration functions in order), free-form markers (attribute names with optional values), and
// factories: components are added to game objects by class, records are created by class. Lookup
// is by short or full name, or by C++ type.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class Component;
class GameObject;

struct ClassMarker {
  std::string name;   // "Window", "ReadOnly", ...
  std::string value;  // optional argument text
};

struct ClassInfo {
  std::string name;
  std::string fullName;
  int order = 0;
  std::vector<ClassMarker> markers;
  std::type_index type = typeid(void);
  std::string baseName;  // registered base class, "" if none
  // Adds this class to a game object; empty for non-components.
  std::function<Component*(GameObject&)> addTo;
  // Creates a free-standing instance (records); empty for components and abstract classes.
  std::function<std::unique_ptr<Object>()> create;

  bool HasMarker(std::string_view marker) const;
  const ClassMarker* FindMarker(std::string_view marker) const;
};

class ClassRegistry {
public:
  static ClassRegistry& Instance();

  // Registers T (idempotent for the same type). Components get an `addTo` factory and records
  // a `create` factory when T is default-constructible and concrete.
  template <class T> ClassInfo& Register(std::string name, std::string fullName = "",
                                         std::vector<ClassMarker> markers = {}, std::string baseName = "");

  const ClassInfo* Find(std::string_view shortOrFullName) const;
  const ClassInfo* Find(std::type_index type) const;
  template <class T> const ClassInfo* Find() const { return Find(std::type_index(typeid(T))); }
  // Every class in declaration order.
  const std::vector<std::unique_ptr<ClassInfo>>& All() const { return classes_; }
  // Classes whose short name contains `fragment`, in declaration order.
  std::vector<const ClassInfo*> FindByFragment(std::string_view fragment) const;
  // Classes that carry `marker`, in declaration order.
  std::vector<const ClassInfo*> WithMarker(std::string_view marker) const;

private:
  ClassInfo& Add(ClassInfo info);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
  std::map<std::string, ClassInfo*, std::less<>> byName_;
  std::map<std::type_index, ClassInfo*> byType_;
};

// The registered short name of an object's class, or "" when unregistered.
std::string_view RegisteredName(const Object& object);

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T> ClassInfo& ClassRegistry::Register(std::string name, std::string fullName,
                                                      std::vector<ClassMarker> markers, std::string baseName) {
  if (const auto it = byType_.find(typeid(T)); it != byType_.end()) return *it->second;
  ClassInfo info;
  info.name = std::move(name);
  info.fullName = fullName.empty() ? info.name : std::move(fullName);
  info.markers = std::move(markers);
  info.type = typeid(T);
  info.baseName = std::move(baseName);
  if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T> && std::is_default_constructible_v<T>) {
    info.addTo = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
  } else if constexpr (std::is_base_of_v<Object, T> && !std::is_base_of_v<Component, T> && !std::is_abstract_v<T> &&
                       std::is_default_constructible_v<T>) {
    info.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
  }
  return Add(std::move(info));
}

}  // namespace engine
