/*
 * Computes a circular hole around a tutorial target and animates its radius through two material
 * properties. RefreshMask must come first, since it sets the centre and both radii; DoMaskAnim
 * then registers for updates, and GameUpdate closes the hole frame by frame until it unregisters
 * itself.
 */
#include "game/guide/GuideMask.h"

#include <algorithm>

#include "engine/core/FieldVisitor.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "engine/ui/CircleMaskMaterial.h"
#include "game/core/Extend.h"
#include "game/core/ReadOnly.h"
#include "game/core/UpdateExtend.h"
#include "game/ui/framework/UI.h"

int GuideMask::CenterKey() {
  static const int id = engine::Shader::PropertyToID(engine::CircleMaskMaterial::kCenter);
  return id;
}

int GuideMask::SliderKey() {
  static const int id = engine::Shader::PropertyToID(engine::CircleMaskMaterial::kSlider);
  return id;
}

void GuideMask::Describe(engine::FieldVisitor& visitor) {
  MonoBehaviour::Describe(visitor);
  engine::Field(visitor, "radiusOffset", radiusOffset, CNNameAttribute("光亮半径差值"));
}

void GuideMask::Awake() {
  maskImg = GetComponent<engine::Image>();
  // Without an image the material stays null; RefreshMask then does nothing, and GameUpdate skips
  // the write.
  maskMat = maskImg ? maskImg->material() : nullptr;
}

void GuideMask::RefreshMask(const GuideInfo& info) {
  const engine::RectTransform* rect =
      info.arrowTarget ? info.arrowTarget->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect || !maskMat) return;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  rect->GetWorldCorners(corners.data());
  const engine::Vec2 bottomLeft = Extend::WorldToCanvas(corners[0]);
  const engine::Vec2 topRight = Extend::WorldToCanvas(corners[2]);
  // Half the diagonal makes the circle pass through the target's corners before the margin: a 300
  // x 400 target gives 500 / 2 = 250, plus the default 30 makes 280.
  endRadius = engine::Distance(bottomLeft, topRight) / 2.0f + radiusOffset;

  const engine::Vec3 middle{(corners[0].x + corners[3].x) / 2.0f, (corners[0].y + corners[1].y) / 2.0f, 0.0f};
  const engine::Vec2 center = Extend::WorldToCanvas(middle);
  maskMat->SetVector(CenterKey(), {center.x, center.y, 0.0f, 0.0f});

  // The hole starts as large as the screen: the farthest corner of the UI root from the centre.
  startRadius = 0.0f;
  if (const engine::RectTransform* root = ORLEQ::UIFramework::UI::Rect()) {
    // Overwrites the target's corners, so the end radius and centre have to be worked out before
    // this.
    root->GetWorldCorners(corners.data());
    for (const engine::Vec3& corner : corners)
      startRadius = std::max(startRadius, engine::Distance(center, Extend::WorldToCanvas(corner)));
  }
  maskMat->SetFloat(SliderKey(), startRadius);
}

void GuideMask::Active(bool active) {
  if (maskImg) maskImg->SetEnabled(active);
}

void GuideMask::DoMaskAnim(float time, std::function<void()> onEnd) {
  shrinkTime = time;
  onShrinkEnd = std::move(onEnd);
  UpdateExtend::Regist(this, UpdateMode::Update);
}

void GuideMask::GameUpdate() {
  // startRadius doubles as the current radius and shrinkVelocity carries the speed between frames,
  // so both must persist from call to call.
  const float r =
      engine::Mathf::SmoothDamp(startRadius, endRadius, shrinkVelocity, shrinkTime, engine::Time::deltaTime());
  // The damped radius only approaches its end, so a gap of 0.001 or less counts as arrived.
  if (std::abs(r - endRadius) > 0.001f) {
    startRadius = r;
    if (maskMat) maskMat->SetFloat(SliderKey(), r);
    return;
  }
  UpdateExtend::Remove(this, UpdateMode::Update);
  if (onShrinkEnd) onShrinkEnd();
}
