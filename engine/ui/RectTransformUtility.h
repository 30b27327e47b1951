#pragma once
// RectTransformUtility: conversions between screen points and UI rectangles.
//
// `camera` is the camera the rectangle's canvas is seen through (Canvas::eventCamera): nullptr for
// overlay canvases, whose world units are screen pixels.

#include "engine/core/RectTransform.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera;

class RectTransformUtility {
public:
  // The screen point's position in the rectangle's own space (pivot at the origin), found where the
  // ray through the point meets the rectangle's plane. False when the ray misses the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint, const Camera* camera,
                                                 Vec3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint, const Camera* camera = nullptr);
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint);
  // The ray through a screen point: from the camera, or straight along +z for overlays.
  static Ray ScreenPointToRay(const Camera* camera, Vec2 screenPoint);
};

}  // namespace engine
