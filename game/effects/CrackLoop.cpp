#include "game/effects/CrackLoop.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "game/effects/CrackControl.h"

void CrackLoop::Update() {
  auto* control = GetComponent<CrackControl>();
  if (!control) return;
  timer -= engine::Time::deltaTime();
  if (timer > 0.0f) return;
  if (open) control->Close();
  else control->Open(false);
  open = !open;
  // Closing takes about a second and a frame before the segments go back.
  timer = open ? openSeconds : closedSeconds + 1.1f;
}

void CrackLoop::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "openSeconds", openSeconds);
  engine::Field(v, "closedSeconds", closedSeconds);
}
