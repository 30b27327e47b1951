#pragma once
// PunchSelf: a continuous pulse of the local scale. The curve is swept forwards over `punchTime`
// seconds of frame time, then backwards, without end; the scale is the rest scale plus
// (punchValue - 1) times the rest scale times the curve's value.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Math.h"
#include "game/characters/PunchWard.h"
#include "game/characters/SelfAnim.h"

class PunchSelf : public SelfAnim {
public:
  // Scale factor at the curve's value 1.
  float punchValue = 1.0f;
  // Seconds for one sweep of the curve.
  float punchTime = 1.0f;

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void OnEnable() override;
  // The scale at the current sweep position.
  void ApplyScale();
  void UpdateOffset();

  // Blend 0..1 over normalised time.
  engine::AnimationCurve punchCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  float time = 0.0f;
  PunchWard ward = PunchWard::Forward;
  engine::Vec3 originScale{1.0f};
  engine::Vec3 punchOffset{0.0f};
};
