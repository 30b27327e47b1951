#pragma once
// Names of C++ types as the game prints and keys them: the class registry's names for registered
// classes, else the compiler's name with "." between namespaces.

#include <string>
#include <typeinfo>

// "Bullet" for ::Bullet and for Tests::Bullet.
std::string ShortTypeName(const std::type_info& type);
// "ORLEQ.Manager.GunConfig".
std::string FullTypeName(const std::type_info& type);

template <class T> std::string ShortTypeName() { return ShortTypeName(typeid(T)); }

template <class T> std::string FullTypeName() { return FullTypeName(typeid(T)); }
