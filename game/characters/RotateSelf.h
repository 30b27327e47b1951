#pragma once
// RotateSelf: a steady spin about one of its own axes by a fixed angle per tick (not per second:
// the spin is faster at a higher frame rate).

#include "engine/math/Math.h"
#include "game/characters/RotateTowards.h"
#include "game/characters/SelfAnim.h"

class RotateSelf : public SelfAnim {
public:
  // Degrees per tick.
  float rotateSpeed = 0.0f;

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void OnEnable() override;

private:
  RotateTowards towards = RotateTowards::X;
  engine::Vec3 rotate{1.0f, 0.0f, 0.0f};
};
