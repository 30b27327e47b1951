/*
 * Hands each value of a gun record to a visitor under its own name, so the visitor can reach them
 * without knowing the class.
 */
#include "game/gameplay/GunConfig.h"

#include "engine/core/FieldVisitor.h"

void GunConfig::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "damage", damage);
  engine::Field(v, "shootSpeed", shootSpeed);
  engine::Field(v, "shootInterval", shootInterval);
  engine::Field(v, "bulletLifeTime", bulletLifeTime);
  engine::Field(v, "muzzleCount", muzzleCount);
  engine::Field(v, "muzzleLocalPosition", muzzleLocalPosition);
}
