#pragma once
// Crack: one pooled mesh segment of a ground crack. Each blend shape closes one stretch of the
// segment; openness v is stored as weight 100 - v on the crack and on its mask, so a fully
// weighted shape is the closed crack. `corners[j]` is where a side crack may start while shape j
// opens.

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/resources/IPool.h"

class Crack : public engine::MonoBehaviour, public IPool {
public:
  int length = 1;
  int blendShapeCount = 0;
  engine::Ref<engine::SkinnedMeshRenderer> _crack;
  engine::Ref<engine::SkinnedMeshRenderer> _crackMask;
  std::vector<engine::Ref<engine::Transform>> corners;

  // The openness of shape `index`.
  float GetBlendShape(int index) const;
  void SetBlendShape(int index, float value);

  void Wake() override {}
  void Recycle() override {}
  void Describe(engine::FieldVisitor& visitor) override;
};
