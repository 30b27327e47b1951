/*
 * Translates between openness and blend shape weight for the crack and its mask. Writes go to both
 * renderers, but reads use the crack alone.
 */
#include "game/effects/Crack.h"

#include "engine/core/FieldVisitor.h"

float Crack::GetBlendShape(int index) const {
  const engine::SkinnedMeshRenderer* crack = _crack.get();
  // Without a crack renderer the weight counts as 0, so the result is 100.
  return 100.0f - (crack ? crack->GetBlendShapeWeight(index) : 0.0f);
}

// Openness 30 is stored as weight 70. Either renderer may be missing without affecting the other.
void Crack::SetBlendShape(int index, float value) {
  if (engine::SkinnedMeshRenderer* crack = _crack.get()) crack->SetBlendShapeWeight(index, 100.0f - value);
  if (engine::SkinnedMeshRenderer* mask = _crackMask.get()) mask->SetBlendShapeWeight(index, 100.0f - value);
}

void Crack::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "length", length);
  engine::Field(v, "blendShapeCount", blendShapeCount);
  engine::Field(v, "_crack", _crack);
  engine::Field(v, "_crackMask", _crackMask);
  engine::Field(v, "corners", corners);
}
