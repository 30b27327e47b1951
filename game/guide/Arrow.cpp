/*
 * Keeps a pointer on a circle around the followed transform, on the side facing the target. Init
 * must come first, since without it there is no pointer child to scale or place.
 */
#include "game/guide/Arrow.h"

#include "engine/core/FieldVisitor.h"
#include "engine/tween/Tweens.h"

void Arrow::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::Field(visitor, "radius", radius);
}

void Arrow::Init(engine::Transform* followed) {
  follow = followed;
  render = transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void Arrow::SetTarget(engine::Transform* t) {
  target = t;
  if (render) engine::Tweens::Scale(render.get(), engine::Vec3(1.0f), 0.5f).SetEase(engine::Ease::InBack);
  // Aims at once, so the pointer doesn't grow in at its old heading.
  UpdateArrow();
}

void Arrow::UpdateArrow() {
  if (follow) transform()->SetPosition(follow->position());
  if (target) transform()->LookAt(target.get());
  // Relies on the move and turn above: centre (0, 0, 0), target (0, 0, 5) and radius 1 put the
  // pointer at (0, 0, 1).
  if (render) render->SetPosition(transform()->position() + transform()->forward() * radius);
}

void Arrow::ClearTarget() {
  target.Reset();
  if (render) engine::Tweens::Scale(render.get(), engine::Vec3(0.0f), 0.5f).SetEase(engine::Ease::OutBack);
}
