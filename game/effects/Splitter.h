#pragma once
// Splitter: an interactive cutting blade. The pointer's sideways movement tilts it about its own z
// axis; on a press, every object on `layerMask`'s layers inside the blade's box is cut along the
// blade's plane: the object goes, and its two halves (cut faces in `material`) become bodies blown
// apart. An object the plane misses goes without halves.

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"

class Splitter : public engine::MonoBehaviour {
public:
  static constexpr float kExplosionForce = 100.0f;
  static constexpr float kExplosionRadius = 10.0f;

  int layerMask = 0;
  engine::Ref<engine::Material> material;

  // Cuts what lies inside the blade's box now (what a press does).
  void Cut();
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;
  void Update() override;

private:
  engine::Vec3 size{0.0f};
  std::vector<int> layers;
};
