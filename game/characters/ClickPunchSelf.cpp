#include "game/characters/ClickPunchSelf.h"

#include "engine/core/Time.h"
#include "game/core/UpdateExtend.h"

void ClickPunchSelf::RegistOnDown(Action::CallbackType down) { onDown += std::move(down); }

void ClickPunchSelf::RegistOnUp(Action::CallbackType up) { onUp += std::move(up); }

void ClickPunchSelf::OnEnable() { UpdateOffset(); }

void ClickPunchSelf::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  onDown();
  ward = PunchWard::Forward;
  UpdateExtend::Regist(this, UpdateMode::Update);
}

void ClickPunchSelf::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  ward = PunchWard::Backward;
  onUp();
}

void ClickPunchSelf::GameUpdate() {
  const float delta = engine::Time::deltaTime();
  if (ward == PunchWard::Backward) {
    if (time <= 0.0f) {
      UpdateExtend::Remove(this, UpdateMode::Update);
      return;
    }
    time -= delta;
  } else {
    // Held at the end of the sweep.
    if (time >= punchTime) return;
    time += delta;
  }
  // Not clamped: the last step of a sweep may read the curve a little beyond 0..1.
  ApplyScale();
}
