/*
 * Narrows the engine's class registry to the game's classes by full-name prefix; a fragment lookup
 * skips engine matches and stops at the first other one.
 */
#include "game/core/DLLExtend.h"

const std::string& DLLExtend::DLLName() {
  static const std::string name = "game";
  return name;
}

bool DLLExtend::IsGameClass(const engine::ClassInfo& type) {
  return !std::string_view(type.fullName).starts_with("Engine.");
}

const engine::ClassInfo* DLLExtend::GetConfigTypeByAssembley(std::string_view className) {
  for (const engine::ClassInfo* info : engine::ClassRegistry::Instance().FindByFragment(className))
    if (IsGameClass(*info)) return info;
  return nullptr;
}
