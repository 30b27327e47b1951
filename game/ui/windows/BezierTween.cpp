/*
 * Drives one pooled icon from launch to its return to the pool. Between Wake and Recycle the icon
 * is registered for GameUpdate, but nothing moves until Move has stored a flight and raised
 * flying_.
 */
#include "game/ui/windows/BezierTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/core/UpdateExtend.h"
#include "game/resources/ObjectPool.h"
#include "game/ui/windows/BezierPath.h"

// The landing shrinks the icon to zero, so Move needs this saved scale to make a reused icon
// visible again.
void BezierTween::Awake() { scale = transform()->localScale(); }

void BezierTween::Wake() { UpdateExtend::Regist(this, UpdateMode::Update); }

void BezierTween::Recycle() {
  flying_ = false;
  UpdateExtend::Remove(this, UpdateMode::Update);
}

engine::Vec3 BezierTween::GetBezierPos(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end) {
  return BezierPath::GetBezierPos(t, start, center, end);
}

void BezierTween::Move(int index_, engine::Vec3 startPos_, engine::Vec3 midPos_, engine::Vec3 target_,
                       float accelerate_, engine::Callback<void()> onComplete_, float tweenDuration_) {
  index = index_;
  startPos = startPos_;
  midPos = midPos_;
  target = target_;
  accelerate = accelerate_;
  onComplete = std::move(onComplete_);
  tweenDuration = tweenDuration_;
  gameObject()->SetActive(true);
  transform()->SetLocalScale(scale);
  transform()->SetPosition(startPos);
  tweenTimer = 0.0f;
  flying_ = true;
}

void BezierTween::GameUpdate() {
  if (!flying_) return;
  engine::Vec3 position;
  const bool landed =
      BezierPath::Step(tweenTimer, tweenDuration, index, accelerate, startPos, midPos, target, position);
  transform()->SetPosition(position);
  if (!landed) return;
  // Cleared before the action runs, so the ticks that arrive during the 0.3 s shrink return early
  // and the action is not repeated.
  flying_ = false;
  if (onComplete) onComplete();
  // The icon may be destroyed while it shrinks, so the reference is tested again before the icon
  // goes back to the pool.
  engine::Ref<BezierTween> self(this);
  engine::Tweens::Scale(transform(), engine::Vec3(0.0f), 0.3f).SetEase(engine::Ease::InBack).OnComplete([self] {
    if (self) ORLEQ::Manager::ObjectPool::Instance().Destory(self.get());
  });
}
