/*
 * Computes how many screen pixels one canvas unit covers, from the chosen mode and a screen size.
 * The overload without arguments passes in the live Screen size. While enabled, the scaler is also
 * listed in a shared registry.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/base/EnabledRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/FieldVisitor.h"

namespace engine {
namespace {

// Points per inch: physical sizes are authored in points.
constexpr float kPointsPerInch = 72.0f;

}  // namespace

void CanvasScaler::SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = Mathf::Clamp01(match); }

float CanvasScaler::ComputeScaleFactor() const {
  return ComputeScaleFactor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

float CanvasScaler::ComputeScaleFactor(Vec2 screen) const {
  switch (uiScaleMode_) {
    case ScaleMode::ConstantPixelSize: return scaleFactor_;
    // A 144 dpi screen gives 2; if the dpi is not positive, the fixed factor stands in. `screen`
    // plays no part in this mode.
    case ScaleMode::ConstantPhysicalSize: return Screen::dpi() > 0.0f ? Screen::dpi() / kPointsPerInch : scaleFactor_;
    case ScaleMode::ScaleWithScreenSize: break;
  }
  // Keeps zero or negative sizes out of the division and the logarithms below.
  if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  // A 1600x600 screen against an 800x600 reference gives ratios 2 and 1: Expand returns 1, Shrink
  // 2.
  const Vec2 ratio = screen / referenceResolution_;
  switch (screenMatchMode_) {
    case ScreenMatchMode::Expand: return std::min(ratio.x, ratio.y);
    case ScreenMatchMode::Shrink: return std::max(ratio.x, ratio.y);
    case ScreenMatchMode::MatchWidthOrHeight: break;
  }
  // Blending in log space keeps a screen twice as wide and half as high at scale 1 for match 0.5.
  const float logWidth = std::log2(ratio.x);
  const float logHeight = std::log2(ratio.y);
  // For ratios 2 and 1 the logs are 1 and 0; match 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * matchWidthOrHeight_);
}

void CanvasScaler::OnEnable() { EnabledRegistry<CanvasScaler>::Add(this); }

void CanvasScaler::OnDisable() { EnabledRegistry<CanvasScaler>::Remove(this); }

void CanvasScaler::Describe(FieldVisitor& v) {
  Field(v, "uiScaleMode", uiScaleMode_);
  Field(v, "referenceResolution", referenceResolution_);
  Field(v, "screenMatchMode", screenMatchMode_);
  Field(v, "matchWidthOrHeight", matchWidthOrHeight_);
  Field(v, "scaleFactor", scaleFactor_);
  Field(v, "referencePixelsPerUnit", referencePixelsPerUnit_);
}

}  // namespace engine
