/*
 * Writes a target's y angle, negated, into this object's z angle on each update.
 */
#include "game/guide/MapArrow.h"

#include "engine/core/FieldVisitor.h"

void MapArrow::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::Field(visitor, "target", target);
}

void MapArrow::Update() {
  if (!target) return;
  // A heading of 90 gives a z angle of -90.
  transform()->SetEulerAngles({0.0f, 0.0f, -target->eulerAngles().y});
}
