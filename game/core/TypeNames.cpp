/*
 * Both lookups ask the class registry first and fall back to the compiler's name for unregistered
 * types.
 */
#include "game/core/TypeNames.h"

#include <typeindex>

#include "engine/core/ClassRegistry.h"
#include "game/core/CompilerTypeName.h"

std::string ShortTypeName(const std::type_info& type) {
  if (const engine::ClassInfo* info = engine::ClassRegistry::Instance().Find(std::type_index(type))) return info->name;
  return CompilerShortTypeName(type);
}

std::string FullTypeName(const std::type_info& type) {
  if (const engine::ClassInfo* info = engine::ClassRegistry::Instance().Find(std::type_index(type)))
    return info->fullName;
  std::string name = CompilerTypeName(type);
  // The search resumes just past each new dot: "A::B::C" becomes "A.B::C", then "A.B.C".
  for (auto colon = name.find("::"); colon != std::string::npos; colon = name.find("::", colon + 1))
    name.replace(colon, 2, ".");
  return name;
}
