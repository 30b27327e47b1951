#pragma once
// GunConfig: the gun's values for one gun level, a record under "Rule/GunConfig <level index>".

#include "engine/core/Assets.h"
#include "engine/math/Math.h"

class GunConfig : public engine::ScriptableObject {
public:
  float damage = 0.0f;
  float shootSpeed = 0.0f;
  float shootInterval = 0.0f;
  float bulletLifeTime = 0.0f;
  int muzzleCount = 0;
  engine::Vec3 muzzleLocalPosition{0.0f};

  void Describe(engine::FieldVisitor& visitor) override;
};
