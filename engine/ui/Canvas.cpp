/*
 * Keeps the list of enabled canvases and fits a root canvas to the screen or to its camera's view.
 * OnEnable and the setters all lead to UpdateRootLayout, which recomputes the whole placement from
 * the current settings. Screen size, camera and scaler are read only while it runs, so a change in
 * one of them takes effect at the next call. Questions about overlay and event camera are answered
 * by the outermost enabled canvas, whose mode holds for those nested in it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EnabledRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiModule.h"

namespace engine {
namespace {

using EnabledCanvases = EnabledRegistry<Canvas>;

}  // namespace

const std::vector<Canvas*>& Canvas::enabledCanvases() { return EnabledCanvases::items(); }

// Removes itself here as well as in OnDisable, so the list keeps no pointer to a destroyed canvas.
Canvas::~Canvas() { EnabledCanvases::Remove(this); }

void Canvas::OnEnable() {
  EnabledCanvases::Add(this);
  UpdateRootLayout();
  UiModule::EnsureRunning();
}

void Canvas::OnDisable() { EnabledCanvases::Remove(this); }

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  UpdateRootLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
  worldCamera_ = camera;
  UpdateRootLayout();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  UpdateRootLayout();
}

// An enabled scaler wins over the factor set by hand. The result is always above 0, which
// UpdateRootLayout relies on when it divides by it.
float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  const float factor = scaler && scaler->enabled() ? scaler->ComputeScaleFactor() : scaleFactor_;
  return factor > 0.0f ? factor : 1.0f;
}

void Canvas::SetScaleFactor(float factor) {
  scaleFactor_ = factor;
  UpdateRootLayout();
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas* root = rootCanvas();
  const CanvasScaler* scaler = root ? root->GetComponent<CanvasScaler>() : nullptr;
  return scaler ? scaler->referencePixelsPerUnit() : 100.0f;
}

// Disabled canvases on the way up do not count, so a canvas below one acts as a root.
bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  // Starts from this canvas and is overwritten by each enabled one further up, so the outermost
  // wins and the result is not null.
  Canvas* root = const_cast<Canvas*>(this);
  for (const Transform* t = transform()->parent(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return root;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

bool Canvas::actsAsOverlay() const {
  const Canvas* root = rootCanvas();
  return root->renderMode_ == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode_ == RenderMode::ScreenSpaceCamera && !root->worldCamera_);
}

Camera* Canvas::eventCamera() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* c = root->worldCamera_.get()) return c;
  // Camera mode without a camera gives nullptr, matching its treatment as an overlay; only world
  // space falls back to the main camera.
  return root->renderMode_ == RenderMode::WorldSpace ? Camera::main() : nullptr;
}

void Canvas::UpdateRootLayout() {
  RectTransform* rt = rectTransform();
  // World-space and nested canvases keep the placement they were given.
  if (!rt || renderMode_ == RenderMode::WorldSpace || !isRootCanvas()) return;
  const float factor = scaleFactor();
  const Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // Setters re-place the whole canvas, so only what changed is set.
  if (rt->anchorMin() != Vec2(0.0f)) rt->SetAnchorMin(Vec2(0.0f));
  if (rt->anchorMax() != Vec2(0.0f)) rt->SetAnchorMax(Vec2(0.0f));
  if (rt->pivot() != Vec2(0.5f)) rt->SetPivot(Vec2(0.5f));
  // Size and scale cancel out: on a 1920 x 1080 screen a factor of 2 gives a size of 960 x 540,
  // which a scale of 2 brings back to the full screen.
  if (rt->sizeDelta() != screen / factor) rt->SetSizeDelta(screen / factor);

  Vec3 position{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  Quat rotation = kQuatIdentity;
  float scale = factor;
  // A camera left set in overlay mode is ignored here.
  if (const Camera* camera = actsAsOverlay() ? nullptr : worldCamera_.get()) {
    const Transform* view = camera->transform();
    // The height the camera sees at the plane: for a perspective view of 60 degrees at distance
    // 100, 2 * 100 * tan(30°) = 115.5 units.
    const float worldHeight = camera->orthographic()
                                  ? 2.0f * camera->orthographicSize()
                                  : 2.0f * planeDistance_ * std::tan(camera->fieldOfView() * 0.5f * Mathf::kDeg2Rad);
    position = view->position() + view->forward() * planeDistance_;
    rotation = view->rotation();
    // World units per canvas unit: an orthographic size of 5 on 1080 pixels with factor 1 gives 10
    // / 1080 = 0.0093. A screen of no height would divide by zero, hence the 1.
    scale = screen.y > 0.0f ? worldHeight * factor / screen.y : 1.0f;
  }
  if (rt->rotation() != rotation) rt->SetRotation(rotation);
  if (rt->localScale() != Vec3(scale)) rt->SetLocalScale(Vec3(scale));
  if (rt->position() != position) rt->SetPosition(position);
}

void Canvas::Describe(FieldVisitor& v) {
  Field(v, "renderMode", renderMode_);
  Field(v, "worldCamera", worldCamera_);
  Field(v, "planeDistance", planeDistance_);
  Field(v, "sortingOrder", sortingOrder_);
  Field(v, "scaleFactor", scaleFactor_);
}

}  // namespace engine
