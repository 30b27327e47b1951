#include "game/input/CameraExtend.h"

engine::Camera* CameraExtend::MainCamera() {
  if (!mainCamera) mainCamera = engine::Camera::main();
  return mainCamera.get();
}

engine::Transform* CameraExtend::transform() {
  engine::Camera* camera = MainCamera();
  return camera ? camera->transform() : nullptr;
}

std::map<std::type_index, engine::Ref<CameraBehaviour>>& CameraExtend::CameraBehaviourMap() {
  static std::map<std::type_index, engine::Ref<CameraBehaviour>> map;
  return map;
}
