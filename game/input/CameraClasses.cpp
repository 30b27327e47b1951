/*
 * Enters the camera components in the engine's class registry under their class names, each
 * behaviour together with the name of its base.
 */
#include "game/input/CameraClasses.h"

#include "engine/core/ClassRegistry.h"
#include "game/input/CameraClickBehaviour.h"
#include "game/input/CameraDragBehaviour.h"
#include "game/input/CameraFollowBehaviour.h"
#include "game/input/CameraFollowDriver.h"
#include "game/input/CameraFraming.h"

void RegisterCameraClasses() {
  auto& registry = engine::ClassRegistry::Instance();
  // Registered first because the behaviours below name it as their base.
  registry.Register<CameraBehaviour>("CameraBehaviour");
  registry.Register<CameraClickBehaviour>("CameraClickBehaviour", "", {}, "CameraBehaviour");
  registry.Register<CameraDragBehaviour>("CameraDragBehaviour", "", {}, "CameraBehaviour");
  registry.Register<CameraFollowBehaviour>("CameraFollowBehaviour", "", {}, "CameraBehaviour");
  // Names no base here, since it derives straight from the engine's MonoBehaviour and not from
  // CameraBehaviour.
  registry.Register<CameraFollowDriver>("CameraFollowDriver");
  registry.Register<CameraFraming>("CameraFraming", "", {}, "CameraBehaviour");
}
