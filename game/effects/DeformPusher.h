#pragma once
// DeformPusher: a demo tool that circles over a deformable ground and presses it down where it
// stands, counting the completed steps.

#include "engine/core/Component.h"

class MeshDeformer;

class DeformPusher : public engine::MonoBehaviour {
public:
  engine::Ref<MeshDeformer> ground;
  float radius = 1.5f;
  float strength = 4.0f;
  float deformSpeed = 1.0f;
  float circleRadius = 2.5f;
  float turnsPerSecond = 0.1f;

  int CompletedSteps() const { return completed; }
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Update() override;

private:
  float angle = 0.0f;
  int completed = 0;
};
