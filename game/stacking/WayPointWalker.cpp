/*
 * Gives each frame one outcome: nothing while held or out of points, one straight step towards the
 * current point, or a wait on that point until the index moves on.
 */
#include "game/stacking/WayPointWalker.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

void WayPointWalker::Update() {
  if (stopOnPress && (engine::Input::GetMouseButtonDown(0) || engine::Input::GetKeyDown(engine::KeyCode::Space)))
    held = !held;
  if (held) return;
  if (wayPoints.empty() || current >= static_cast<int>(wayPoints.size())) return;
  engine::Transform* t = transform();
  const engine::Vec3 target = wayPoints[static_cast<std::size_t>(current)];
  const engine::Vec3 toTarget = target - t->position();
  const float distance = glm::length(toTarget);
  const float step = speed * engine::Time::deltaTime();
  // A step that would reach or pass the point snaps to it below instead of overshooting. With a
  // step of zero or more, this also keeps a zero distance out of the divisions.
  if (distance > step) {
    t->SetForward(toTarget / distance);
    t->SetPosition(t->position() + toTarget / distance * step);
    return;
  }
  t->SetPosition(target);
  // The arrival frame already counts: with a pause of 0.5 and frames of 0.2, the third frame at
  // the point (0.6) ends the wait, and the spare 0.1 is dropped.
  waited += engine::Time::deltaTime();
  if (waited < pause) return;
  waited = 0.0f;
  ++current;
  // Without `loop` the index stays one past the end, where the check near the top ends every later
  // update.
  if (loop && current >= static_cast<int>(wayPoints.size())) current = 0;
}

void WayPointWalker::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "wayPoints", wayPoints);
  engine::Field(v, "speed", speed);
  engine::Field(v, "pause", pause);
  engine::Field(v, "loop", loop);
  engine::Field(v, "stopOnPress", stopOnPress);
}
