/*
 * Clamps in SetValue only: changing min or max later leaves the stored value alone, and
 * RandomValue draws without storing.
 */
#include "game/core/FloatRange.h"

#include "engine/math/Random.h"

void FloatRange::SetValue(float v) { value = engine::Mathf::Clamp(v, min, max); }

float FloatRange::RandomValue() const { return engine::Random::Shared().Range(min, max); }

void FloatRange::Describe(engine::FieldVisitor& visitor) {
  engine::Field(visitor, "min", min);
  engine::Field(visitor, "max", max);
  engine::Field(visitor, "value", value);
}
