/*
 * Keeps a rectangle's anchored layout and its local position in step. Setters store a value and
 * run Place, which computes the position from the layout; a position changed from elsewhere comes
 * in through OnLocalPositionChanged, which computes anchoredPosition from it. The final size is
 * not stored: rect() works it out from the parent's rectangle, up the chain, so a layout change
 * that can alter it is passed down to the descendants.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/FieldVisitor.h"

namespace engine {

void RectTransform::SetAnchorMin(Vec2 v) {
  anchorMin_ = v;
  RefreshLayout();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  anchorMax_ = v;
  RefreshLayout();
}

void RectTransform::SetPivot(Vec2 v) {
  pivot_ = v;
  RefreshLayout();
}

// Size and pivot stay, so the rectangle the children are laid out in is unchanged and they need no
// refresh.
void RectTransform::SetAnchoredPosition(Vec2 v) {
  anchoredPosition_ = v;
  Place();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  sizeDelta_ = v;
  RefreshLayout();
}

Vec2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vec2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vec2(1.0f) - pivot_); }

// Moves the lower-left corner and leaves the upper-right one. With size 100, pivot 0.5 and
// position 0, setting -30 gives shift 20, size 80 and position 10; offsetMax is still 10 + 40 =
// 50.
void RectTransform::SetOffsetMin(Vec2 v) {
  const Vec2 shift = v - offsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += shift * (Vec2(1.0f) - pivot_);
  RefreshLayout();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 shift = v - offsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += shift * pivot_;
  RefreshLayout();
}

// Only the direct parent is looked at; a plain transform in between gives nullptr.
RectTransform* RectTransform::parentRect() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::ParentRectangle() const {
  const RectTransform* p = parentRect();
  return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
  const Rect parent = ParentRectangle();
  // With a parent 200 wide, anchors at 0 and 1 and a sizeDelta of -20, the width is 200 * 1 - 20 =
  // 180.
  const Vec2 size = Vec2(parent.width, parent.height) * (anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRectangle();
  const Vec2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return {parent.x + parent.width * anchor.x, parent.y + parent.height * anchor.y};
}

void RectTransform::GetLocalCorners(Vec3 corners[4]) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
  GetLocalCorners(corners);
  const Mat4 toWorld = localToWorldMatrix();
  for (int i = 0; i < 4; ++i) corners[i] = Vec3(toWorld * Vec4(corners[i], 1.0f));
}

void RectTransform::Place() {
  const Vec2 at = AnchorReference() + anchoredPosition_;
  const Vec3 local = localPosition();
  if (local.x == at.x && local.y == at.y) return;
  // Marks the move as the layout's own, so that OnLocalPositionChanged leaves anchoredPosition
  // alone.
  placing_ = true;
  SetLocalPosition({at.x, at.y, local.z});
  placing_ = false;
}

void RectTransform::PlaceDescendants() {
  for (Transform* child : children())
    if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->RefreshLayout();
}

void RectTransform::RefreshLayout() {
  Place();
  PlaceDescendants();
}

void RectTransform::OnLocalPositionChanged() {
  if (placing_) return;
  const Vec3 local = localPosition();
  anchoredPosition_ = Vec2(local.x, local.y) - AnchorReference();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
  // With the world position kept, SetParent already moved the local position and we took it up.
  if (!worldPositionStays) Place();
  PlaceDescendants();
}

void RectTransform::Describe(FieldVisitor& v) {
  Transform::Describe(v);
  Field(v, "anchorMin", anchorMin_);
  Field(v, "anchorMax", anchorMax_);
  Field(v, "pivot", pivot_);
  Field(v, "anchoredPosition", anchoredPosition_);
  Field(v, "sizeDelta", sizeDelta_);
  // Loaded or copied values arrive behind the setters' backs; the layout is what counts.
  Place();
}

}  // namespace engine
