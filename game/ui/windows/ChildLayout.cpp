/*
 * Positions children by their index, a centred row being a line with a computed first point.
 */
#include "game/ui/windows/ChildLayout.h"

#include "engine/core/GameObject.h"

void ChildLayout::Line(const engine::Transform* parent, engine::Vec2 first, engine::Vec2 step) {
  if (!parent) return;
  int i = 0;
  for (engine::Transform* child : parent->children()) {
    if (auto* rect = child->gameObject()->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition(first + static_cast<float>(i) * step);
    // Counted even for a child without a RectTransform, which so leaves a gap in the line.
    ++i;
  }
}

void ChildLayout::CenteredRow(const engine::Transform* parent, float spacing) {
  if (!parent) return;
  const float count = static_cast<float>(parent->childCount());
  // Three children at spacing 100 start at -100 and stand at -100, 0 and 100.
  Line(parent, {-(count - 1.0f) * spacing * 0.5f, 0.0f}, {spacing, 0.0f});
}
