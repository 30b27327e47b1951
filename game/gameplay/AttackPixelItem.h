#pragma once
// AttackPixelItem: a pixel-art obstacle. As it loses hit points it dissolves from the top down and
// sheds its cubes in proportion to the health lost. Driving into it loses the run.

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "game/core/FloatRange.h"
#include "game/gameplay/AttackObject.h"

class PieceTag;

class AttackPixelItem : public AttackObject {
public:
  engine::Ref<engine::Material> dissolveMat;
  FloatRange cullValue;

  PieceTag* pieceTag() const;
  void ResetState() override;
  void OnTriggerEnter(engine::Collider* other) override;

  void Describe(engine::FieldVisitor& visitor) override;

  static int dissolveKey();
  static int colorKey();

protected:
  void Awake() override;
  void HitBahviour() override;
  void Death() override;

private:
  engine::Ref<PieceTag> pieceTag_;
};
