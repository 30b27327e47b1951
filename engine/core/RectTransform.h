#pragma once
// RectTransform: the transform of a UI element — a rectangle placed by anchors in its parent's
// rectangle. Anchors and pivot are normalised (0..1); anchoredPosition is the pivot's offset from
// the anchor reference point, sizeDelta the size beyond the anchors' span.

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

namespace engine {

class RectTransform : public Transform {
public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0.0f, 0.0f};
  Vec2 sizeDelta{100.0f, 100.0f};

  void Describe(FieldVisitor& visitor) override;
};

}  // namespace engine
