/*
 * Awake() captures the rest scale, OnEnable() derives the offset from it, and each tick moves the
 * sweep time and sets the scale afresh from the rest scale, so rounding errors do not build up.
 */
#include "game/characters/PunchSelf.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void PunchSelf::Describe(engine::FieldVisitor& visitor) {
  SelfAnim::Describe(visitor);
  engine::Field(visitor, "punchValue", punchValue);
  engine::Field(visitor, "punchTime", punchTime);
  engine::Field(visitor, "punchCurve", punchCurve);
}

void PunchSelf::Awake() { originScale = transform()->localScale(); }

void PunchSelf::OnEnable() {
  SelfAnim::OnEnable();
  UpdateOffset();
}

// A rest scale of 2 with punchValue 1.2 gives an offset of 0.4, so curve value 0.5 yields 2.2.
void PunchSelf::UpdateOffset() { punchOffset = originScale * (punchValue - 1.0f); }

void PunchSelf::GameUpdate() {
  const float delta = engine::Time::deltaTime();
  if (ward == PunchWard::Backward) {
    time -= delta;
    if (time < 0.0f) ward = PunchWard::Forward;
  } else {
    time += delta;
    if (time > punchTime) ward = PunchWard::Backward;
  }
  ApplyScale();
}

void PunchSelf::ApplyScale() {
  transform()->SetLocalScale(originScale + punchOffset * punchCurve.Evaluate(time / punchTime));
}
