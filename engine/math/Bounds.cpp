/*
 * Builds axis-aligned boxes from corner pairs and answers point, overlap and nearest-point
 * queries. Growing a box reads its corners back, widens them and stores centre and half-size again
 * through SetMinMax.
 */
#include "engine/math/Bounds.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>

namespace engine {

void Bounds::SetMinMax(Vec3 min, Vec3 max) {
  // Sorting per axis keeps extents non-negative, which every query here relies on. Corners (3,0,0)
  // and (1,2,0) give centre (2,1,0) and extents (1,1,0).
  const Vec3 lo = glm::min(min, max);
  const Vec3 hi = glm::max(min, max);
  center = (lo + hi) * 0.5f;
  extents = (hi - lo) * 0.5f;
}

void Bounds::Encapsulate(Vec3 point) { SetMinMax(glm::min(min(), point), glm::max(max(), point)); }

void Bounds::Encapsulate(const Bounds& other) { SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max())); }

bool Bounds::Contains(Vec3 point) const {
  return glm::all(glm::lessThanEqual(min(), point)) && glm::all(glm::lessThanEqual(point, max()));
}

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min(), other.max())) && glm::all(glm::lessThanEqual(other.min(), max()));
}

Vec3 Bounds::ClosestPoint(Vec3 point) const { return glm::clamp(point, min(), max()); }

bool Rect::Contains(Vec2 point) const {
  // With x = 5 and width = -2 this accepts 3 <= point.x < 5; a zero width accepts nothing.
  const float left = std::min(xMin(), xMax());
  const float right = std::max(xMin(), xMax());
  const float bottom = std::min(yMin(), yMax());
  const float top = std::max(yMin(), yMax());
  return point.x >= left && point.x < right && point.y >= bottom && point.y < top;
}

}  // namespace engine
