#pragma once
// OutScreenMark: the usable screen rectangle (the screen minus a margin on each side), whether a
// screen point lies in it, and, for a world position that projects outside it, where the line from
// the screen centre to that projection crosses the rectangle's edge: the place of an off-screen
// marker. Screen pixels, origin bottom-left.
//
// The corners are taken from the screen size when the class is first used and follow a later
// screen size only when a margin is set; the centre is taken once and never follows.

#include <utility>

#include "engine/core/Transform.h"
#include "engine/math/Math.h"

class OutScreenMark {
public:
  static engine::Vec2 ScreenLeftBottom() { return State().leftBottom; }
  static engine::Vec2 ScreenRightBottom() { return State().rightBottom; }
  static engine::Vec2 ScreenLeftTop() { return State().leftTop; }
  static engine::Vec2 ScreenRightTop() { return State().rightTop; }
  static engine::Vec2 ScreenCenter() { return State().center; }

  // The left and right margin; setting it recomputes the corners.
  static float WidthOffset() { return State().widthOffset; }
  static void SetWidthOffset(float value);
  // The bottom and top margin; setting it recomputes the corners.
  static float HeightOffset() { return State().heightOffset; }
  static void SetHeightOffset(float value);

  // The corners from the current screen size and margins.
  static void ResetScreenSize();
  // Inside the usable rectangle, edges included; z is ignored.
  static bool InScreen(engine::Vec3 screenPosition);
  // For a position whose main-camera projection lies outside the usable rectangle: the edge
  // crossing of the line from the screen centre to it. (false, zero) inside or without a crossing.
  static std::pair<bool, engine::Vec3> TryGetIntersectPoint(engine::Vec3 position);
  // The crossing of segment pos1-pos2 with the edges, tried left, right, top, bottom.
  static bool OnLinearAlgebra(engine::Vec3 pos1, engine::Vec3 pos2, engine::Vec3& target);
  // The crossing of segment pos1-pos2 with the line through pos3 and pos4, within the screen.
  static bool GetPoint(engine::Vec2 pos1, engine::Vec2 pos2, engine::Vec2 pos3, engine::Vec2 pos4,
                       engine::Vec3& target);
  // Whether pos3 lies on segment pos1-pos2 (within 0.001 pixels of path length).
  static bool GetOnLine(engine::Vec2 pos1, engine::Vec2 pos2, engine::Vec2 pos3);
  // Turns ctrlObj so that lookAxis points along dir, keeping only the x and z angles.
  static void UILookAt(engine::Transform* ctrlObj, engine::Vec3 dir, engine::Vec3 lookAxis);

private:
  // The screen is the runtime's: each runtime measures its own.
  struct Values {
    engine::Vec2 leftBottom, rightBottom, leftTop, rightTop, center;
    float widthOffset = 0.0f;
    float heightOffset = 0.0f;
    bool measured = false;
  };
  static Values& State();
};
