#pragma once
// DragExtend: where a dragged object should go — the point under the pointer on the level plane
// of a given height, seen along the main camera's view.

#include "engine/math/Math.h"

class IDrag;

class DragExtend {
public:
  // The pointer's world point at the object's depth, carried along the camera's forward to the
  // height `height`. A camera that looks level (or none) has no such point: the object's own
  // position is returned, so it stays put.
  static engine::Vec3 GetDragPosition(const IDrag* drag, engine::Vec3 worldPosition, float height);
};
