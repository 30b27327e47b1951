/*
 * Builds the pointer ray from the main camera that CameraExtend caches, so clicking and dragging
 * pick objects the same way.
 */
#include "game/input/CameraPointer.h"

#include <limits>

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/input/CameraExtend.h"

namespace CameraPointer {

bool Raycast(engine::RaycastHit& hit) {
  const engine::Camera* camera = CameraExtend::MainCamera();
  if (!camera) return false;
  const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
  // The largest float as distance leaves the ray without a practical limit.
  return engine::Physics::Raycast(ray, hit, std::numeric_limits<float>::max());
}

}  // namespace CameraPointer
