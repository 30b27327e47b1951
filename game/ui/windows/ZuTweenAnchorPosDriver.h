#pragma once
// ZuTweenAnchorPosDriver: tweens its object's anchored position; the X and Y forms keep the other
// coordinate where it is.

#include "engine/core/RectTransform.h"
#include "engine/math/Math.h"
#include "game/ui/windows/ZuTweenDriverBase.h"

class ZuTweenAnchorPosDriver : public ZuTweenDriverBase {
public:
  ZuTweenAnchorPosDriver* DoAnchorPos(engine::Vec2 target, float duration);
  ZuTweenAnchorPosDriver* DoAnchorPosX(float targetX, float duration);
  ZuTweenAnchorPosDriver* DoAnchorPosY(float targetY, float duration);

protected:
  void Awake() override;
  void Update() override;

private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vec2 _target{0.0f};
  engine::Vec2 _speed{0.0f};
};
