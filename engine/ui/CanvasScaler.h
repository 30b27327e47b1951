#pragma once
// CanvasScaler: sets the scale factor of the canvas on its object, so one layout serves every
// screen. ScaleWithScreenSize with MatchWidthOrHeight blends, in log space, between matching the
// reference width (match 0) and the reference height (match 1); Expand and Shrink use the smaller
// or the larger of the two ratios. ConstantPixelSize uses `scaleFactor` as it is.

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
  Vec2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  // Clamped to 0..1.
  void SetMatchWidthOrHeight(float match);
  float scaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

  // The canvas scale factor for a screen of that size (the engine Screen's without arguments).
  float ComputeScaleFactor() const;
  float ComputeScaleFactor(Vec2 screenSize) const;

  void Describe(FieldVisitor& visitor) override;

protected:
  // Enabled scalers are listed, so the window can fit the screen to their layout (ScreenFit).
  void OnEnable() override;
  void OnDisable() override;

private:
  ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
  Vec2 referenceResolution_{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.0f;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace engine
