#include "game/core/CoreClasses.h"

#include "engine/core/ClassRegistry.h"

void RegisterCoreRuntimeClasses() {
  [[maybe_unused]] auto& registry = engine::ClassRegistry::Instance();
}
