#pragma once
// StackObjectType: the kinds of object a container holds; a carrier keeps one container per kind.

#include <cstdint>
#include <string>

enum class StackObjectType : std::int32_t {
  None = 0,
  Cube = 1,
};

// The enumerator's name, or the number for a value that is none of them.
std::string StackObjectTypeName(StackObjectType type);
