#pragma once
// MoveSelf: a bob along one local axis around the rest position, on the game clock, so that every
// bob with the same speed is in phase. Disabling it puts the object back at rest.

#include "engine/math/Math.h"
#include "game/characters/RotateTowards.h"
#include "game/characters/SelfAnim.h"

class MoveSelf : public SelfAnim {
public:
  // Angular frequency, radians per second.
  float moveSpeed = 0.0f;
  // Amplitude, local units.
  float moveRadius = 0.0f;

  void GameUpdate() override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

private:
  RotateTowards towards = RotateTowards::X;
  engine::Vec3 direction{1.0f, 0.0f, 0.0f};
  engine::Vec3 localPosition{0.0f};
};
