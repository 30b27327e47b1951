#include "game/registry/GameClasses.h"

#include "engine/core/Runtime.h"
#include "game/core/CoreClasses.h"

void RegisterGameClasses() {
  engine::RegisterCoreClasses();
  RegisterCoreRuntimeClasses();
}
