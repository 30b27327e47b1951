/*
 * Projects the pointer onto a level plane by sliding a point along the camera's forward.
 */
#include "game/input/DragExtend.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "game/input/BriskoToolkit.h"
#include "game/input/CameraExtend.h"

engine::Vec3 DragExtend::GetDragPosition(const IDrag* /*drag*/, engine::Vec3 worldPosition, float height) {
  const engine::Camera* camera = CameraExtend::MainCamera();
  if (!camera) return worldPosition;
  const float depth = engine::Distance(camera->transform()->position(), worldPosition);
  const engine::Vec3 p = BriskoToolkit::GetMouseWorldPoint(depth, camera);
  const engine::Vec3 f = camera->transform()->forward();
  // The next line divides by f.y, which is near zero for a level view.
  if (std::abs(f.y) < 1e-6f) return worldPosition;
  // With p.y 5, f.y -0.5 and height 0 the factor is 10, and 5 - 0.5 * 10 lands on 0.
  return p + f * ((height - p.y) / f.y);
}
