#pragma once
// RectTransform: the transform of a UI element — a rectangle placed by anchors in its parent's
// rectangle. Anchors and pivot are normalised (0..1); anchoredPosition is the pivot's offset from
// the anchor reference point, sizeDelta the size beyond the anchors' span.
//
// The layout and the transform agree at all times: the local position's x and y are the anchor
// reference point plus anchoredPosition, so setting either one (directly, or through the world
// position) moves the other. Changing a rectangle's size, anchors or pivot re-places its
// descendants, which keep their anchored positions. Without a parent rectangle (a root canvas, a
// template root) the parent rectangle counts as an empty one at the origin. Re-parenting keeps the
// anchored layout, or the world position when asked to.
// In templates, "anchoredPosition" gives x and y; "position" supplies only z.

#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"

namespace engine {

class RectTransform : public Transform {
public:
  Vec2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 v);
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 v);
  // The lower-left and upper-right corners' offsets from their anchors.
  Vec2 offsetMin() const;
  void SetOffsetMin(Vec2 v);
  Vec2 offsetMax() const;
  void SetOffsetMax(Vec2 v);

  // The rectangle in this transform's own space (the pivot at the origin).
  Rect rect() const;
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec3 corners[4]) const;
  void GetLocalCorners(Vec3 corners[4]) const;
  // The nearest parent that is a rectangle; nullptr for none.
  RectTransform* parentRect() const;

  // Re-places this transform and its descendants from their anchored layout.
  void RefreshLayout();

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnLocalPositionChanged() override;
  void OnParentChanged(bool worldPositionStays) override;

private:
  // The parent's rectangle in the parent's space (an empty one at the origin without a parent).
  Rect ParentRectangle() const;
  // The point the anchors and the pivot give in the parent's space.
  Vec2 AnchorReference() const;
  // Moves the local position to where the anchored layout says.
  void Place();
  void PlaceDescendants();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{0.0f, 0.0f};
  Vec2 sizeDelta_{100.0f, 100.0f};
  bool placing_ = false;
};

}  // namespace engine
