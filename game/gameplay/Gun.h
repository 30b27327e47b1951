#pragma once
// Gun: the gun's values in force and its muzzle layout. They come from the record of the gun's
// level, the Hurt and Speed upgrades, and the extras gates grant during a run (kept until the run
// ends). Extra muzzles start at the anchor and fan out in yaw strictly inside `angleRange`.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/core/FloatRange.h"
#include "game/gameplay/GunConfig.h"

class Gun : public engine::MonoBehaviour {
public:
  static constexpr std::string_view ConfigPath = "Rule/GunConfig";

  engine::Ref<GunConfig> config;
  engine::Ref<engine::Transform> shootTransform;
  float muzzleRadius = 0.0f;
  float damage = 0.0f;
  float shootSpeed = 0.0f;
  // Never below 0.1.
  float shootInterval = 0.0f;
  // Never below 0.1.
  float bulletLifeTime = 0.0f;
  FloatRange angleRange;

  int extraMuzzleCount() const { return extraMuzzleCount_; }
  // One entry per muzzle in the gun's local space: the base muzzles, then the extra ones.
  const std::vector<engine::Vec3>& shootPositions() const { return shootPositions_; }
  // Euler offsets (degrees) of the extra muzzles.
  const std::vector<engine::Vec3>& shootRotations() const { return shootRotations_; }
  // Index of the record loaded last; -1 before the first.
  static int GunLevel() { return Kept().gunLevel; }

  // Loads record `index` (keeping the current one, with an error line, when it is missing), then
  // re-derives the values.
  void ResetValues(int index);
  // Re-derives every value in force from the record, the upgrades and the extras.
  void ResetValues();
  void SetExtraShootSpeed(float extra);
  void SetExtraShootDistance(float extra);
  void SetExtraMuzzleCount(int count);
  void ResetExtraValue();

  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Start() override;

private:
  void SetMuzzleCount(int count);
  engine::Vec3 AnchorPosition() const;

  float extraShootInterval = 0.0f;
  float extraBulletLifeTime = 0.0f;
  int extraMuzzleCount_ = 0;
  std::vector<engine::Vec3> shootPositions_;
  std::vector<engine::Vec3> shootRotations_;
  // The runtime's: the next runtime has loaded no record yet.
  struct State {
    int gunLevel = -1;
  };
  static State& Kept() { return engine::RuntimeState::Get<State>(); }
};
