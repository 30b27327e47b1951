#pragma once
// InputEvent: one raw pointer or key event, as a platform or a script delivers it.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    PointerDown,    // button `button` of finger `fingerId` pressed at `position`
    PointerMove,    // finger `fingerId` moved to `position` (finger 0 may move unpressed: hover)
    PointerUp,      // button `button` of finger `fingerId` released where it is
    PointerCancel,  // like PointerUp, but the platform withdrew the touch
    KeyDown,        // `key` pressed
    KeyUp,          // `key` released
  };

  Kind kind = Kind::PointerMove;
  int button = 0;            // mouse button 0..2; only button 0 exists for fingers above 0
  int fingerId = 0;          // 0 is the mouse and the primary finger
  glm::vec2 position{0.0f};  // pixels, origin bottom-left, y up
  KeyCode key = KeyCode::None;

  bool operator==(const InputEvent&) const = default;
};

// The events of one frame, in the order they happened.
using InputEvents = std::vector<InputEvent>;

}  // namespace engine
