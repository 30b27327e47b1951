#pragma once
// CanvasToolkit: making a standard screen canvas, finding the scene's first canvas, and turning
// screen and world points into offsets from a canvas's centre.
//
// The offsets scale the screen linearly onto the canvas size: the screen centre is (0, 0), the
// screen's right edge is half the canvas width. That is the anchored position of an element whose
// anchors sit at the centre of a canvas of that size, whatever the canvas's scale factor.

#include <string>

#include "engine/math/Math.h"

namespace engine {

class Camera;
class Canvas;

class CanvasToolkit {
public:
  // A new root object `name` with an overlay canvas, a scaler matching `referenceResolution`
  // with the screen's size, and a graphic raycaster.
  static Canvas* CreateScreenCanvas(std::string name, Vec2 referenceResolution);
  // The first enabled canvas of the scene, or nullptr.
  static Canvas* FirstCanvas();
  // The size of a canvas's rectangle (zero without one).
  static Vec2 CanvasSize(const Canvas* canvas);
  // The screen point (pixels from the bottom-left) as an offset from the centre of a canvas of
  // `canvasSize`; z is ignored.
  static Vec2 ScreenToCanvasOffset(Vec3 screenPoint, Vec2 canvasSize);
  // The world point as seen by `camera`, as an offset from the canvas centre.
  static Vec2 WorldToCanvasOffset(Vec3 worldPoint, const Camera& camera, Vec2 canvasSize);
};

}  // namespace engine
