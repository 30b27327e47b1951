/*
 * Drops the height of the input and turns the rest about the up axis, so the camera's pitch never
 * tilts the movement.
 */
#include "game/input/CameraRelative.h"

#include "engine/core/Transform.h"
#include "game/input/CameraExtend.h"

engine::Vec3 CameraRelative(engine::Vec3 level) {
  const engine::Camera* camera = CameraExtend::MainCamera();
  const float yaw = camera ? camera->transform()->localEulerAngles().y : 0.0f;
  return engine::AngleAxis(yaw, engine::kVecUp) * engine::Vec3(level.x, 0.0f, level.z);
}
