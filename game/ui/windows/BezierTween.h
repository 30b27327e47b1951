#pragma once
// BezierTween: one pooled flying icon of the coin-flight window. It curves from its start through
// its middle point to its target, later icons (higher index) faster, runs its landing action once,
// shrinks away and goes back to its pool.

#include "engine/base/Delegate.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "game/core/IUpdate.h"
#include "game/resources/IPool.h"

class BezierTween : public engine::MonoBehaviour, public IUpdate, public IPool {
public:
  // Starts one icon: it shows at `startPos` at its creation scale and flies for `tweenDuration`
  // seconds (scaled by its speed factor); `accelerate` -1 means 1 + 0.1 index.
  void Move(int index, engine::Vec3 startPos, engine::Vec3 midPos, engine::Vec3 target, float accelerate,
            engine::Callback<void()> onComplete, float tweenDuration);
  static engine::Vec3 GetBezierPos(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end);

  void GameUpdate() override;
  void Wake() override;
  void Recycle() override;

  int Index() const { return index; }
  bool IsFlying() const { return flying_; }

protected:
  void Awake() override;

private:
  float tweenTimer = 0.0f;
  float tweenDuration = 0.0f;
  engine::Vec3 startPos{0.0f};
  engine::Vec3 midPos{0.0f};
  engine::Vec3 target{0.0f};
  int index = 0;
  engine::Callback<void()> onComplete;
  float accelerate = -1.0f;
  engine::Vec3 scale{1.0f};
  // Between Move and the landing; a flight of duration 0 still lands once.
  bool flying_ = false;
};
