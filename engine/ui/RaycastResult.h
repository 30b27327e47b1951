#pragma once
// RaycastResult: one UI element under a screen point, as the event system's hit test reports it.

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the root canvas the element is drawn on
  Vec2 screenPosition{0.0f};
  Vec3 worldPosition{0.0f};  // the point on the element's plane
  int sortingOrder = 0;
  int depth = 0;  // drawing position within its canvas; higher is drawn later, on top

  bool isValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace engine
