/*
 * Keeps the registered classes in one list and finds them by name, C++ type, name fragment or
 * marker. The list owns the entries and sets their order, while two maps point into it for direct
 * look-up; the fragment and marker searches walk the list.
 */
#include "engine/core/ClassRegistry.h"

#include <algorithm>

namespace engine {

bool ClassInfo::HasMarker(std::string_view marker) const { return FindMarker(marker) != nullptr; }

const ClassMarker* ClassInfo::FindMarker(std::string_view marker) const {
  for (const auto& m : markers)
    if (m.name == marker) return &m;
  return nullptr;
}

ClassRegistry& ClassRegistry::Instance() {
  static ClassRegistry registry;
  return registry;
}

ClassInfo& ClassRegistry::Add(ClassInfo info) {
  info.order = static_cast<int>(classes_.size());
  // Each entry has its own allocation, so the pointers in the maps and the returned reference stay
  // valid as the list grows.
  classes_.push_back(std::make_unique<ClassInfo>(std::move(info)));
  ClassInfo* added = classes_.back().get();
  // emplace does not overwrite: when two classes share a name, the first registered keeps it, and
  // the later one is still found by type.
  byName_.emplace(added->name, added);
  if (added->fullName != added->name) byName_.emplace(added->fullName, added);
  byType_[added->type] = added;
  return *added;
}

const ClassInfo* ClassRegistry::Find(std::string_view shortOrFullName) const {
  const auto it = byName_.find(shortOrFullName);
  return it == byName_.end() ? nullptr : it->second;
}

const ClassInfo* ClassRegistry::Find(std::type_index type) const {
  const auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::vector<const ClassInfo*> ClassRegistry::FindByFragment(std::string_view fragment) const {
  std::vector<const ClassInfo*> out;
  for (const auto& c : classes_)
    if (c->name.find(fragment) != std::string::npos) out.push_back(c.get());
  return out;
}

std::vector<const ClassInfo*> ClassRegistry::WithMarker(std::string_view marker) const {
  std::vector<const ClassInfo*> out;
  for (const auto& c : classes_)
    if (c->HasMarker(marker)) out.push_back(c.get());
  return out;
}

std::string_view RegisteredName(const Object& object) {
  // Looks up the exact type: an unregistered class derived from a registered one yields "", not
  // its base's name.
  const ClassInfo* info = ClassRegistry::Instance().Find(std::type_index(typeid(object)));
  return info ? std::string_view(info->name) : std::string_view{};
}

}  // namespace engine
