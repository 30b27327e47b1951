#pragma once
// Camera: a view of the world onto the screen (the engine Screen's size, the whole screen).
//
// Conventions: the camera looks along its transform's forward (+z), y up, x right; its scale is
// ignored. Screen points are pixels from the bottom-left corner; viewport points run 0..1 over
// the screen. The z of a projected point is its depth in world units along the camera's forward
// (negative behind the camera, where points project mirrored). The inverse projections take that
// depth as z, so WorldToScreenPoint and ScreenToWorldPoint round-trip.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Ray.h"

namespace engine {

class Camera : public Behaviour {
public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  ~Camera() override;

  // The first enabled camera, in the order cameras were enabled, on an active object tagged
  // "MainCamera"; nullptr when there is none.
  static Camera* main();
  // Every enabled camera on an active object, in the order they were enabled.
  static const std::vector<Camera*>& allCameras();

  float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  float nearClipPlane() const { return nearClipPlane_; }
  void SetNearClipPlane(float d) { nearClipPlane_ = d; }
  float farClipPlane() const { return farClipPlane_; }
  void SetFarClipPlane(float d) { farClipPlane_ = d; }
  bool orthographic() const { return orthographic_; }
  void SetOrthographic(bool on) { orthographic_ = on; }
  float orthographicSize() const { return orthographicSize_; }  // half the view's height
  void SetOrthographicSize(float size) { orthographicSize_ = size; }
  float depth() const { return depth_; }  // drawing order among cameras
  void SetDepth(float d) { depth_ = d; }
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color c) { backgroundColor_ = c; }
  int cullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;  // width over height

  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const;
  Vec3 ViewportToScreenPoint(Vec3 viewport) const;
  // The ray from the near plane through a screen point (z ignored).
  Ray ScreenPointToRay(Vec3 screen) const;
  Ray ViewportPointToRay(Vec3 viewport) const;

  // World to camera space (looking down −z, as graphics libraries expect) and the projection.
  Mat4 worldToCameraMatrix() const;
  Mat4 projectionMatrix() const;

  void Describe(FieldVisitor& visitor) override;

protected:
  void OnEnable() override;
  void OnDisable() override;

private:
  // Half the view's width and height at one unit of depth (perspective) or in total (orthographic).
  Vec2 HalfExtent() const;

  float fieldOfView_ = 60.0f;
  float nearClipPlane_ = 0.3f;
  float farClipPlane_ = 1000.0f;
  bool orthographic_ = false;
  float orthographicSize_ = 5.0f;
  float depth_ = 0.0f;
  Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
  int cullingMask_ = -1;
};

}  // namespace engine
