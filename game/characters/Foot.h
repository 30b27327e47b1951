#pragma once
// Foot: leaves a pooled dust puff where the foot is, at most one every `interval` seconds, while
// its character runs.

#include "engine/core/Component.h"
#include "game/characters/TestAI.h"
#include "game/effects/RunFX.h"

class Foot : public engine::MonoBehaviour {
public:
  void Describe(engine::FieldVisitor& visitor) override;

  engine::Ref<TestAI> ai;
  engine::Ref<RunFX> runFX;
  float interval = 0.2f;

protected:
  void Awake() override { ai = GetComponentInParent<TestAI>(); }
  void Update() override;

private:
  float lastUpdateTime = 0.0f;
};
