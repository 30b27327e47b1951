#pragma once
// Touch: one finger on the screen in the current frame, as a phone reports it.

#include <glm/vec2.hpp>

namespace engine {

// Began in the frame the finger went down, Moved or Stationary while it stays, Ended or Canceled
// in the frame it left (the touch is gone from the next frame on).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;              // stable while the finger stays down; -1 for "no touch"
  glm::vec2 position{0.0f};       // pixels, origin bottom-left, y up
  glm::vec2 deltaPosition{0.0f};  // movement this frame, in pixels
  TouchPhase phase = TouchPhase::Canceled;
};

}  // namespace engine
