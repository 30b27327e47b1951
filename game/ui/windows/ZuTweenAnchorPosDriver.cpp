/*
 * Moves a RectTransform's anchored position at constant speed towards a target. A Do call stores
 * target and speed, then Update passes the live position to Advance each frame. Without a
 * RectTransform the calls do nothing.
 */
#include "game/ui/windows/ZuTweenAnchorPosDriver.h"

#include "engine/core/GameObject.h"

void ZuTweenAnchorPosDriver::Awake() { _rectTransform = gameObject()->GetComponent<engine::RectTransform>(); }

ZuTweenAnchorPosDriver* ZuTweenAnchorPosDriver::DoAnchorPos(engine::Vec2 target, float duration) {
  if (!_rectTransform) return this;
  _target = target;
  // From (0, 0) to (100, 50) in 2 s the speed is (50, 25) per second.
  _speed = Begin(_rectTransform->anchoredPosition(), target, duration);
  return this;
}

ZuTweenAnchorPosDriver* ZuTweenAnchorPosDriver::DoAnchorPosX(float targetX, float duration) {
  if (!_rectTransform) return this;
  return DoAnchorPos({targetX, _rectTransform->anchoredPosition().y}, duration);
}

ZuTweenAnchorPosDriver* ZuTweenAnchorPosDriver::DoAnchorPosY(float targetY, float duration) {
  if (!_rectTransform) return this;
  return DoAnchorPos({_rectTransform->anchoredPosition().x, targetY}, duration);
}

void ZuTweenAnchorPosDriver::Update() {
  if (!_rectTransform) return;
  Advance(_rectTransform->anchoredPosition(), _target, _speed,
          [this](engine::Vec2 v) { _rectTransform->SetAnchoredPosition(v); });
}
