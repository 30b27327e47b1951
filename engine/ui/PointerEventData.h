#pragma once
// PointerEventData: the state of the primary pointer that the event system hands to handlers.

#include "engine/core/GameObject.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  int button = 0;
  Vec2 position{0.0f};  // pixels, origin bottom-left
  Vec2 delta{0.0f};
  Vec2 pressPosition{0.0f};  // where the current press began
  // The object that handles the current press, and the topmost object that was hit.
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  bool eligibleForClick = false;
  int clickCount = 0;
};

}  // namespace engine
