#pragma once
// ChildLayout: places the children of a rectangle in a row or a column, as a layout group would
// (the engine has none): child i at `first` + i × `step`, in child order.

#include "engine/core/RectTransform.h"
#include "engine/math/Math.h"

class ChildLayout {
public:
  static void Line(const engine::Transform* parent, engine::Vec2 first, engine::Vec2 step);
  // A row centred on the parent's pivot.
  static void CenteredRow(const engine::Transform* parent, float spacing);
};
