/*
 * Looks the main camera up once per runtime and shares the kept reference with transform().
 */
#include "game/input/CameraExtend.h"

engine::Camera* CameraExtend::MainCamera() {
  engine::Ref<engine::Camera>& mainCamera = Kept().mainCamera;
  // A camera that is still alive stays cached even if another becomes the main one.
  if (!mainCamera) mainCamera = engine::Camera::main();
  return mainCamera.get();
}

engine::Transform* CameraExtend::transform() {
  engine::Camera* camera = MainCamera();
  return camera ? camera->transform() : nullptr;
}
