#pragma once
// FloatRange: a min..max span with a current value kept inside it; authored in the scene.

#include "engine/core/FieldVisitor.h"

struct FloatRange {
  float min = 0.0f;
  float max = 0.0f;
  float value = 0.0f;

  float Value() const { return value; }
  // Stores v clamped to min..max.
  void SetValue(float v);
  // A uniform random number between min and max, from the engine's shared source.
  float RandomValue() const;

  void Describe(engine::FieldVisitor& visitor);
};
