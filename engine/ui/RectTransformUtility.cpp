/*
 * Maps screen points onto rectangles by casting a ray and intersecting it with the rectangle's
 * plane. The containment test uses the local point, which comes from the world point, so a miss at
 * the plane makes all three return false. A null camera means world x and y are already screen
 * pixels.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"

namespace engine {
namespace {

// How far in front of an overlay the ray through a screen point starts.
constexpr float kOverlayRayStart = 10000.0f;

}  // namespace

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, Vec2 screenPoint) {
  if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
  // Starting at z = -10000 keeps overlay planes nearer than that in front of the ray, even at
  // negative z.
  return Ray({screenPoint.x, screenPoint.y, -kOverlayRayStart}, kVecForward);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3& worldPoint) {
  if (!rect) return false;
  const Ray ray = ScreenPointToRay(camera, screenPoint);
  const Vec3 normal = rect->rotation() * kVecBack;
  const float facing = glm::dot(ray.direction, normal);
  // A ray almost parallel to the plane has no usable intersection, and the division below would
  // blow up.
  if (std::abs(facing) < 1e-8f) return false;
  // For an unrotated overlay at z = 0, `facing` is -1 and the dot product -10000, giving distance
  // 10000 and a hit at z = 0. The normal's sign cancels out, so a rectangle seen from behind is
  // hit too.
  const float distance = glm::dot(rect->position() - ray.origin, normal) / facing;
  // The plane lies behind the ray's start; `worldPoint` is left unchanged, as on the other
  // failures.
  if (distance < 0.0f) return false;
  worldPoint = ray.GetPoint(distance);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
  Vec3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  const Vec3 local = rect->InverseTransformPoint(world);
  localPoint = {local.x, local.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
  Vec2 local;
  // The local point has the pivot as origin, the same space as rect(), so rotation and scale are
  // already accounted for.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect->rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
  if (!camera) return {worldPoint.x, worldPoint.y};
  const Vec3 screen = camera->WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

}  // namespace engine
