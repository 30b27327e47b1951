#pragma once
// AttackObject: a shootable level item with hit points shown above it. Each hit punches the model
// and plays the item's hit reaction; the item dies at 0 hit points.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/gameplay/LevelItemBase.h"

class AttackObject : public LevelItemBase {
public:
  float hp = 0.0f;
  engine::Ref<engine::GameObject> render;
  engine::Ref<engine::TextMesh> hpValueTxt;
  engine::Tween punchTween;

  // Full health for the level's multiplier: ⌊hp × mul⌋.
  void ResetHp(float mul);
  // One hit of `damager` hit points.
  virtual void ReciveDamage(float damager);
  void ResetState() override;

  float TotalHp() const { return totalHp; }
  float RealHp() const { return realHp; }

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  virtual void HitBahviour() = 0;
  virtual void Death() = 0;
  // Hides the model and the number and stops the item from being hit or touched.
  void HideDead();
  // The player's touch: the item-hit effect at the player's model, then `state`.
  static void EndRunOnTouch(engine::Collider* other, GameState state);

  float totalHp = 0.0f;
  float realHp = 0.0f;
};
