/*
 * Lifts, slides and lowers a dragged object, with height and ground position handled apart. Awake
 * stores the resting height, which OnDragDown and OnDragUp use for their tweens. OnDrag changes x
 * and z alone and then places the edge marker for the new position.
 */
#include "game/input/DragObject.h"

#include "engine/core/Application.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/Extend.h"
#include "game/guide/OutScreenMark.h"
#include "game/input/DragExtend.h"

void DragObject::Awake() { y = transform()->position().y; }

void DragObject::Start() {
  OutScreenMark::SetWidthOffset(50.0f);
  OutScreenMark::SetHeightOffset(50.0f);
}

void DragObject::TweenHeight(float to, engine::Ease ease) {
  // The old tween is stopped first, so a quick release during the lift does not leave two tweens
  // writing the same height.
  if (moveTween.IsActive()) moveTween.Kill(false);
  moveTween = engine::Tweens::LocalMoveY(transform(), to, 0.3f).SetEase(ease);
}

void DragObject::OnDragDown() { TweenHeight(y + yOffset, engine::Ease::InBack); }

void DragObject::OnDragUp() { TweenHeight(y, engine::Ease::OutBack); }

void DragObject::OnDrag() {
  const engine::Vec3 here = transform()->position();
  const engine::Vec3 goal = DragExtend::GetDragPosition(this, here, yOffset);
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * 10.0f);
  // The zero y step leaves the height to the tween. At 0.02 s t is 0.2, so a fifth of the level
  // distance is covered per call.
  const engine::Vec3 next = here + engine::Vec3(goal.x - here.x, 0.0f, goal.z - here.z) * t;
  transform()->SetPosition(next);
  if (!image) return;
  const auto [outside, edge] = OutScreenMark::TryGetIntersectPoint(next);
  const auto* parent = dynamic_cast<const engine::RectTransform*>(image->parent());
  // While the object is on screen the marker is not disabled but parked two screen heights up from
  // its anchor.
  image->SetAnchoredPosition(outside ? Extend::ScreenToUGUI(engine::Vec2(edge.x, edge.y), parent)
                                     : engine::Vec2(0.0f, 2.0f * static_cast<float>(engine::Screen::height())));
}

void DragObject::Describe(engine::FieldVisitor& v) {
  MonoBehaviour::Describe(v);
  engine::Field(v, "yOffset", yOffset);
  engine::Field(v, "image", image);
}
