/*
 * Converts points between world, viewport and screen space, builds the matrices for drawing, and
 * keeps the list of enabled cameras. Viewport space is the middle step: screen conversions only
 * scale by the pixel size, while the world conversions share one view extent, which makes them
 * inverses of each other.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/EnabledRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

using EnabledCameras = EnabledRegistry<Camera>;

// Keeps a point in the camera's plane from dividing by zero.
float NonZeroDepth(float z) {
  // The sign survives, so a point just behind the plane stays mirrored: -1e-7 becomes -1e-6, and 0
  // becomes +1e-6.
  constexpr float kMin = 1e-6f;
  if (std::abs(z) >= kMin) return z;
  return z < 0.0f ? -kMin : kMin;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* c : EnabledCameras::items())
    if (c->CompareTag(kMainCameraTag)) return c;
  return nullptr;
}

const std::vector<Camera*>& Camera::allCameras() { return EnabledCameras::items(); }

void Camera::OnEnable() { EnabledCameras::Add(this); }

void Camera::OnDisable() { EnabledCameras::Remove(this); }

// The list holds raw pointers, so the camera is taken out here too, in case OnDisable did not run
// first.
Camera::~Camera() { EnabledCameras::Remove(this); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  const int h = pixelHeight();
  // A screen without height counts as square instead of dividing by zero.
  return h > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(h) : 1.0f;
}

Vec2 Camera::HalfExtent() const {
  // With a 60 degree view this is tan(30°), about 0.577 per unit of depth; an orthographic size of
  // 5 gives 5 at every depth.
  const float halfHeight = orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::kDeg2Rad);
  return {halfHeight * aspect(), halfHeight};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Transform* t = transform();
  const Vec3 local = glm::inverse(t->rotation()) * (world - t->position());
  Vec2 extent = HalfExtent();
  // In perspective the visible area grows with depth. At 60 degrees a point 1 up and 2 ahead has a
  // half height of 1.155, so its viewport y is 0.5 + 0.5 / 1.155, about 0.93.
  if (!orthographic_) extent *= NonZeroDepth(local.z);
  return {0.5f + 0.5f * local.x / extent.x, 0.5f + 0.5f * local.y / extent.y, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Transform* t = transform();
  Vec2 extent = HalfExtent();
  // At depth 0 the perspective extent vanishes, so every viewport point lands on the camera's
  // position.
  if (!orthographic_) extent *= viewport.z;
  const Vec3 local{(viewport.x * 2.0f - 1.0f) * extent.x, (viewport.y * 2.0f - 1.0f) * extent.y, viewport.z};
  return t->position() + t->rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
  return {screen.x / static_cast<float>(std::max(pixelWidth(), 1)),
          screen.y / static_cast<float>(std::max(pixelHeight(), 1)), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec3 viewport) const {
  const Vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_});
  // A second point one unit deeper gives the direction for both projections: it spreads from the
  // centre in perspective and runs parallel to forward in orthographic.
  const Vec3 further = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane_ + 1.0f});
  return Ray(nearPoint, further - nearPoint);
}

Ray Camera::ScreenPointToRay(Vec3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  const Mat4 cameraToWorld = TRS(t->position(), t->rotation(), Vec3(1.0f));
  // The flip comes after the move into camera space: a point 5 ahead ends up at z = -5.
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

Mat4 Camera::projectionMatrix() const {
  if (orthographic_) {
    const Vec2 e = HalfExtent();
    return glm::ortho(-e.x, e.x, -e.y, e.y, nearClipPlane_, farClipPlane_);
  }
  return glm::perspective(fieldOfView_ * Mathf::kDeg2Rad, aspect(), nearClipPlane_, farClipPlane_);
}

void Camera::Describe(FieldVisitor& v) {
  Field(v, "fieldOfView", fieldOfView_);
  Field(v, "nearClipPlane", nearClipPlane_);
  Field(v, "farClipPlane", farClipPlane_);
  Field(v, "orthographic", orthographic_);
  Field(v, "orthographicSize", orthographicSize_);
  Field(v, "depth", depth_);
  Field(v, "backgroundColor", backgroundColor_);
  Field(v, "cullingMask", cullingMask_);
}

}  // namespace engine
