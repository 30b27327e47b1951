/*
 * Gives a C++ type a readable name, short or with its namespaces. A class found in the class
 * registry answers with its registered name; any other type falls back to its demangled C++ name.
 */
#include "game/resources/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>

#include "engine/core/ClassRegistry.h"

namespace {

std::string Demangled(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, hence the free deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  // A failed demangling yields the raw mangled name rather than an empty one.
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
  if (const engine::ClassInfo* info = engine::ClassRegistry::Instance().Find(std::type_index(type)))
    return info->name;
  std::string name = Demangled(type);
  // a::b::C becomes C.
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}

std::string FullTypeName(const std::type_info& type) {
  if (const engine::ClassInfo* info = engine::ClassRegistry::Instance().Find(std::type_index(type)))
    return info->fullName;
  std::string name = Demangled(type);
  // a::b::C becomes a.b.C; the search resumes just past the new dot.
  for (auto colon = name.find("::"); colon != std::string::npos; colon = name.find("::", colon + 1))
    name.replace(colon, 2, ".");
  return name;
}
