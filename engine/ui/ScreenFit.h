#pragma once
// ScreenFit: the part of a window the game is shown in. A layout made for tall screens (an enabled
// canvas scaler that scales with the screen from a reference resolution taller than wide) is
// shown whole in a window wider than it: in the largest rectangle of the layout's shape, centred,
// with bars left and right. Any other window shows the game in all of it. The engine Screen is
// that rectangle; window pixels map into it by taking off its corner.

#include "engine/math/Math.h"

namespace engine {

struct ScreenRect {
  int x = 0, y = 0;  // from the window's bottom-left corner, in pixels
  int width = 0, height = 0;
  bool operator==(const ScreenRect&) const = default;
};

class ScreenFit {
public:
  // The rectangle for a window of that size, for the enabled scalers' layout.
  static ScreenRect For(int windowWidth, int windowHeight);
  // The same for a layout of `aspect` (width over height; 0 or more than 1: the whole window).
  static ScreenRect For(int windowWidth, int windowHeight, float aspect);
  // The widest shape (width over height) among the enabled tall layouts; 0 when there is none.
  static float LayoutAspect();
  // A window point (pixels from the bottom-left) as a point of the fitted screen.
  static Vec2 ToScreen(Vec2 window, const ScreenRect& fit) {
    return window - Vec2(static_cast<float>(fit.x), static_cast<float>(fit.y));
  }
};

}  // namespace engine
