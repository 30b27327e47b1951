#include "game/registry/GameClasses.h"

#include "engine/core/Runtime.h"

void RegisterGameClasses() { engine::RegisterCoreClasses(); }
