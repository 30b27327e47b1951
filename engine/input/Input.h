#pragma once
// Input: the game's static view of this frame's input, read from InputState::Current().
//
// With no current state every query answers nothing: false, zero, no touches. Axes:
// - "Mouse X" / "Mouse Y": the pointer's movement this frame in pixels × 0.1 (the usual
//   engine's default mouse sensitivity).
// - "Horizontal" / "Vertical": −1, 0 or 1 from the arrow keys and A/D (S/W); opposite keys cancel.
//   They are not smoothed, so GetAxis and GetAxisRaw give the same value.
// An unknown axis name reads 0 and is reported once per name with an error line.

#include <string_view>

#include <glm/vec3.hpp>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
  // Pointer movement in pixels to axis units.
  static constexpr float kMouseSensitivity = 0.1f;

  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  // Pointer position in pixels, origin bottom-left, z 0.
  static glm::vec3 mousePosition();

  static int touchCount();
  // Touch `index` (0 is the first touch); an index out of range is an error and gives Touch{}.
  static Touch GetTouch(int index);
  static bool touchSupported();
  static bool multiTouchEnabled();

  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool anyKeyDown();

  static float GetAxis(std::string_view axisName);
  static float GetAxisRaw(std::string_view axisName);
};

}  // namespace engine
