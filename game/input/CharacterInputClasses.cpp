/*
 * Enters the joystick, keyboard and drag components in the engine's class registry, under names
 * equal to their class names. None of them names a base class here, unlike the camera behaviours
 * derived from CameraBehaviour.
 */
#include "game/input/CharacterInputClasses.h"

#include "engine/core/ClassRegistry.h"
#include "engine/core/RefType.h"
#include "game/input/DragObject.h"
#include "game/input/InputSystem.h"
#include "game/input/JoyStickPanel.h"
#include "game/input/MoveBehaviour.h"
#include "game/input/PlayerMoveBehaviour.h"

void RegisterCharacterInputClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  registry.Register<JoyStickPanel>("JoyStickPanel");
  registry.Register<PlayerMoveBehaviour>("PlayerMoveBehaviour");
  registry.Register<InputSystem>("InputSystem");
  registry.Register<MoveBehaviour>("MoveBehaviour");
  registry.Register<DragObject>("DragObject");
}
