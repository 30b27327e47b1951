#pragma once
// UpdateExtend: the shortcut behaviours use to register with the update dispatcher.

#include "game/core/IUpdate.h"
#include "game/core/UpdateMode.h"

class UpdateExtend {
public:
  // Registers with the dispatcher, making one if there is none.
  static void Regist(IUpdate* update, UpdateMode mode = UpdateMode::Update);
  // Removes from the dispatcher; does nothing once the application is shutting down, so that no
  // dispatcher is made again while everything goes.
  static void Remove(IUpdate* update, UpdateMode mode = UpdateMode::Update);
};
