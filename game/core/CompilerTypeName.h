#pragma once
// The compiler's own names of C++ types, unmangled; the raw name when it cannot be unmangled.

#include <string>
#include <typeinfo>

// "ORLEQ::Manager::GunConfig".
std::string CompilerTypeName(const std::type_info& type);
// The same without its namespaces: "GunConfig".
std::string CompilerShortTypeName(const std::type_info& type);
