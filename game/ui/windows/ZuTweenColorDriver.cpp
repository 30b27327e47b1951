/*
 * Blends an image's colour as a four-component vector, which the base class can add and scale.
 * DoFade goes through DoColor; without an Image the calls do nothing.
 */
#include "game/ui/windows/ZuTweenColorDriver.h"

#include "engine/core/GameObject.h"

namespace {
engine::Vec4 ToVec(engine::Color c) { return {c.r, c.g, c.b, c.a}; }
engine::Color ToColor(engine::Vec4 v) { return engine::Color{v.x, v.y, v.z, v.w}; }
}  // namespace

void ZuTweenColorDriver::Awake() { _image = gameObject()->GetComponent<engine::Image>(); }

ZuTweenColorDriver* ZuTweenColorDriver::DoColor(engine::Color target, float duration) {
  if (!_image) return this;
  _target = target;
  _nowColor = ToVec(_image->color());
  _targetColor = ToVec(target);
  _speed = Begin(_nowColor, _targetColor, duration);
  return this;
}

ZuTweenColorDriver* ZuTweenColorDriver::DoFade(float targetFade, float duration) {
  if (!_image) return this;
  engine::Color target = _image->color();
  target.a = targetFade;
  return DoColor(target, duration);
}

void ZuTweenColorDriver::Update() {
  if (!_image) return;
  Advance(_nowColor, _targetColor, _speed, [this](engine::Vec4 v) {
    // The next step starts from this copy, not from the image, so a colour set elsewhere during
    // the tween is overwritten.
    _nowColor = v;
    _image->SetColor(ToColor(v));
  });
}
