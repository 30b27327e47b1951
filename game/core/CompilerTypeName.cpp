/*
 * Demangles type names through the C++ ABI, with a variant that drops the qualifiers.
 */
#include "game/core/CompilerTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string CompilerTypeName(const std::type_info& type) {
  int status = 0;
  // The ABI call returns a malloc'ed buffer, so it has to be released with free, not delete.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string CompilerShortTypeName(const std::type_info& type) {
  std::string name = CompilerTypeName(type);
  // For "a::b::C" the last "::" is at 4, so six characters go and "C" stays.
  if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
  return name;
}
