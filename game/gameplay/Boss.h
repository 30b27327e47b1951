#pragma once
// Boss: the level item that ends a boss level. Driving into it pauses the run and throws it into the
// air as a ragdoll; the camera stops following the player and watches it for `lookTime` seconds
// while it sheds its cubes and, once high enough, dissolves; then the level is complete.

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/PuppetMaster.h"
#include "engine/render/Material.h"
#include "game/core/IUpdate.h"
#include "game/gameplay/LevelItemBase.h"

class PieceTag;

class Boss : public LevelItemBase, public IUpdate {
public:
  // Shader property id of "_CutoffHeight".
  static int dissolveKey();

  // The pixel model: the first among the children.
  PieceTag* pieceTag() const;
  engine::Ref<engine::Material> dissolveMat;
  float cullValue = 0.0f;
  engine::Ref<engine::PuppetMaster> ragdollController;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Vec3 position{0.0f};
  float lookTime = 3.0f;
  float updateTime = 0.0f;
  bool startSub = false;

  void ResetState() override;
  void PuppetReset();
  void PuppetDeath();
  void GameUpdate() override;
  void OnTriggerEnter(engine::Collider* other) override;

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  // Stops its body where it is: back at the height it stood at, or at the end of its sequence.
  void Land();

  engine::Ref<PieceTag> pieceTag_;
};
