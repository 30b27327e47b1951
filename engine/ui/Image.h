#pragma once
// Image: a graphic that shows a sprite, tinted by its colour, optionally filled only in part
// (`fillAmount` 0..1 along `fillMethod` from `fillOrigin`, for bars and radial timers).

#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Sprite* sprite() const { return sprite_.get(); }
  void SetSprite(Sprite* sprite) { sprite_ = sprite; }
  Type type() const { return type_; }
  void SetType(Type type) { type_ = type; }
  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }
  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // Sprite pixels per canvas unit: the sprite's pixelsPerUnit over the canvas's reference 100.
  float pixelsPerUnit() const;
  // Sets the rectangle's size to the sprite's pixel size over pixelsPerUnit(); nothing without one.
  void SetNativeSize() override;

  void Describe(FieldVisitor& visitor) override;

private:
  Ref<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine
