#pragma once
// RunFX: a pooled puff of coloured meshes that scales along a curve over its lifetime and returns
// itself to the pool when the lifetime ends. Every instance colours its meshes through one shared
// property block, so puffs of any colour share one material.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/IUpdate.h"
#include "game/resources/IPool.h"

class RunFX : public engine::MonoBehaviour, public IPool, public IUpdate {
public:
  engine::Color color = engine::Color::white;
  bool randomColor = false;

  void Wake() override;
  void Recycle() override {}
  void GameUpdate() override;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  float age = 0.0f;
  engine::Vec3 originScale{1.0f};
  float duration = 1.0f;
  std::string shaderColorName = "_BaseColor";
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  engine::AnimationCurve scaleCurve;

  // The property and the block every puff of the runtime shares.
  struct Shared {
    int colorPropertyID = 0;
    engine::MaterialPropertyBlock propertyBlock;
  };
  static Shared& shared();
};
