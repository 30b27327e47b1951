/*
 * Adds pool objects to a container on a timer. Enabling and disabling the component enters it in
 * and removes it from the update list that calls GameUpdate.
 */
#include "game/stacking/ContainerAutoGenerate.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/UpdateExtend.h"
#include "game/stacking/ContainerObject.h"

void ContainerAutoGenerate::SetUpdate(bool on) {
  if (update == on) return;
  update = on;
  SetEnabled(on);
}

void ContainerAutoGenerate::OnEnable() { UpdateExtend::Regist(this); }

void ContainerAutoGenerate::OnDisable() { UpdateExtend::Remove(this); }

void ContainerAutoGenerate::GameUpdate() {
  const float now = engine::Time::time();
  if (now - lastUpdateTime <= interval) return;
  // The timer restarts even when the container is full, and from now rather than from the due
  // time, so a long frame yields one object and no catch-up. With interval 2 and a tick at 12.1,
  // the next comes after 14.1.
  lastUpdateTime = now;
  ContainerObject* target = container.get();
  if (target && !target->ReachMaxRoom()) target->AddRoom(transform()->position());
}

void ContainerAutoGenerate::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "container", container);
  engine::Field(v, "interval", interval);
}
