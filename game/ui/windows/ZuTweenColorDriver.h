#pragma once
// ZuTweenColorDriver: tweens the colour of its object's image; the fade form keeps red, green and
// blue and changes the alpha.

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "game/ui/windows/ZuTweenDriverBase.h"

class ZuTweenColorDriver : public ZuTweenDriverBase {
public:
  ZuTweenColorDriver* DoColor(engine::Color target, float duration);
  ZuTweenColorDriver* DoFade(float targetFade, float duration);

protected:
  void Awake() override;
  void Update() override;

private:
  engine::Color _target;
  engine::Vec4 _speed{0.0f};
  engine::Vec4 _nowColor{0.0f};
  engine::Vec4 _targetColor{0.0f};
  engine::Ref<engine::Image> _image;
};
