/*
 * Each tick sets the camera's field of view just wide enough for the eight corners of the target's
 * box. The starting view is captured once, by Start or the first tick, and is the lower limit for
 * what NeededFieldOfView computes from the current poses.
 */
#include "game/input/CameraFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void CameraFraming::Describe(engine::FieldVisitor& v) {
  CameraBehaviour::Describe(v);
  engine::Field(v, "target", target);
  engine::Field(v, "center", center);
  engine::Field(v, "size", size);
  engine::Field(v, "margin", margin);
  engine::Field(v, "maxFieldOfView", maxFieldOfView);
}

void CameraFraming::Start() { CaptureBase(); }

void CameraFraming::CaptureBase() {
  // A second capture would read a view already widened here, and the camera could not narrow back.
  if (captured) return;
  captured = true;
  if (const engine::Camera* camera = gameObject()->GetComponent<engine::Camera>())
    baseFieldOfView_ = camera->fieldOfView();
}

float CameraFraming::NeededFieldOfView() const {
  const engine::Camera* camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera || !target || camera->orthographic()) return baseFieldOfView_;
  const engine::Transform* eye = transform();
  const engine::Quat toView = glm::inverse(eye->rotation());
  // The floor keeps the divisors below positive even for a margin of 1 or more.
  const float fit = std::max(1.0f - margin, 0.05f);
  const float aspect = std::max(camera->aspect(), 1e-3f);
  // tan of the half view each corner needs, vertically.
  float needed = 0.0f;
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` pick the signs of x, y and z: corner 5 (binary 101) gives (0.5,
    // -0.5, 0.5).
    const engine::Vec3 sign((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    const engine::Vec3 world = target->position() + target->rotation() * (center + sign * size);
    const engine::Vec3 local = toView * (world - eye->position());
    // A corner at or behind the near plane has no usable projection, so the widest view is taken.
    if (local.z <= camera->nearClipPlane()) return maxFieldOfView;
    // The aspect turns the horizontal need into a vertical one. A corner with y = 3 at depth 10
    // and fit 0.9 needs 0.333, a view of about 36.9 degrees.
    needed = std::max({needed, std::abs(local.y) / (local.z * fit), std::abs(local.x) / (local.z * fit * aspect)});
  }
  const float degrees = 2.0f * std::atan(needed) * engine::Mathf::kRad2Deg;
  // Raising the upper bound to the base view keeps the clamp range valid when `maxFieldOfView` is
  // smaller.
  return std::clamp(degrees, baseFieldOfView_, std::max(maxFieldOfView, baseFieldOfView_));
}

void CameraFraming::GameUpdate() {
  CaptureBase();
  if (engine::Camera* camera = gameObject()->GetComponent<engine::Camera>())
    camera->SetFieldOfView(NeededFieldOfView());
}
