#pragma once
// Axis-aligned boxes in 3D (Bounds) and rectangles in 2D (Rect).

#include "engine/math/Math.h"

namespace engine {

// An axis-aligned box given by its centre and half-size; faces count as inside.
// A default box is an empty point at the origin, so encapsulating into it includes the origin.
struct Bounds {
  Vec3 center{0.0f};
  Vec3 extents{0.0f};

  Vec3 size() const { return extents * 2.0f; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }

  // Sets the box from its corners (given in any order per axis).
  void SetMinMax(Vec3 min, Vec3 max);
  // Grows the box just enough to hold point / other.
  void Encapsulate(Vec3 point);
  void Encapsulate(const Bounds& other);
  bool Contains(Vec3 point) const;
  // True when the boxes overlap or touch.
  bool Intersects(const Bounds& other) const;
  // The point of the box nearest to point (point itself when inside).
  Vec3 ClosestPoint(Vec3 point) const;
};

// A 2D rectangle from its corner (x, y) and size; holds points from its min edges up to but not
// including its max edges. A negative width or height spans the other way.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  float xMin() const { return x; }
  float xMax() const { return x + width; }
  float yMin() const { return y; }
  float yMax() const { return y + height; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool Contains(Vec2 point) const;
};

}  // namespace engine
