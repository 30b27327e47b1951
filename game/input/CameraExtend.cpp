/*
 * Holds the cached main camera and the map of behaviour answers that GetBehaviour fills.
 */
#include "game/input/CameraExtend.h"

#include "engine/core/RuntimeEnd.h"

engine::Camera* CameraExtend::MainCamera() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  return mainCamera.get();
}

engine::Transform* CameraExtend::transform() {
  engine::Camera* camera = MainCamera();
  return camera ? camera->transform() : nullptr;
}

void CameraExtend::ForgetAtRuntimeEnd() {
  engine::AtRuntimeEnd([] {
    // Emptying the map also re-arms this hook: GetBehaviour calls ForgetAtRuntimeEnd when it is
    // about to store into an empty map.
    CameraBehaviourMap().clear();
    mainCamera.Reset();
  });
}

std::map<std::type_index, engine::Ref<CameraBehaviour>>& CameraExtend::CameraBehaviourMap() {
  static std::map<std::type_index, engine::Ref<CameraBehaviour>> map;
  return map;
}
