#pragma once
// DLLExtend: lookups among the classes of the game's own code (the registry entries that do not
// belong to the engine).

#include <string>
#include <string_view>

#include "engine/core/ClassRegistry.h"

class DLLExtend {
public:
  // The name of the game's code module.
  static const std::string& DLLName();
  // True for a class of the game's code; engine classes have full names in "Engine.".
  static bool IsGameClass(const engine::ClassInfo& type);
  // The first class of the game's code, in declaration order, whose short name contains
  // `className`; nullptr when there is none.
  static const engine::ClassInfo* GetConfigTypeByAssembley(std::string_view className);
};
