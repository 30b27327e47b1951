/*
 * Advances an angle each frame, places the object on a circle around the ground's origin, then has
 * the MeshDeformer press straight down at that spot. Without a ground it circles the world origin
 * and presses nothing.
 */
#include "game/effects/DeformPusher.h"

#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/effects/MeshDeformer.h"

void DeformPusher::Update() {
  // Turns become radians: at 0.1 turns per second a lap takes ten seconds.
  angle += engine::Time::deltaTime() * turnsPerSecond * 6.2831853f;
  const engine::Vec3 centre = ground ? ground->transform()->position() : engine::Vec3(0.0f);
  // The 0.5 height does not weaken the push, because Deform measures distance horizontally.
  transform()->SetPosition(centre + engine::Vec3(std::cos(angle) * circleRadius, 0.5f, std::sin(angle) * circleRadius));
  if (MeshDeformer* target = ground.get()) {
    const engine::Vec3 at = transform()->position();
    // Deform calls the callback before it returns and does not store it, so capturing `this` is
    // enough.
    target->Deform(at, at, radius, 0.0f, strength, 0.0f, -engine::kVecUp, deformSpeed,
                   [this](engine::Vec3) { ++completed; });
  }
}

void DeformPusher::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "ground", ground);
  engine::Field(v, "radius", radius);
  engine::Field(v, "strength", strength);
  engine::Field(v, "deformSpeed", deformSpeed);
  engine::Field(v, "circleRadius", circleRadius);
  engine::Field(v, "turnsPerSecond", turnsPerSecond);
}
