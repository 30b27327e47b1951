#pragma once
// FXManager: plays the game's short particle effects. Each play takes a copy of a template from the
// object pool and hands it back once the template's emission duration has passed, so callers fire
// and forget. The car's smoke is attached to a mount and stays until its owner returns it.

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/core/MonoSingleton.h"

class FXManager : public ORLEQ::Manager::MonoSingleton<FXManager> {
public:
  void PlayConfettiBlastRainbowFX(engine::Vec3 position);
  void PlayLevelUpFX(engine::Vec3 position);
  void PlayPixelLevelUpFX(engine::Vec3 position);
  void PlayItemHitFX(engine::Vec3 position);
  void PlayBulletHitFX(engine::Vec3 position);
  // A smoke instance under `parent`, not timed; none when the pool refuses one.
  engine::GameObject* GetSmokeFX(engine::Transform* parent);
  void RecycleFX(engine::GameObject* fx);

  void Describe(engine::FieldVisitor& visitor) override;

  // Copies of each timed effect made when the manager wakes, so that plays take them from the
  // pool instead of copying a template mid-run.
  int prepareCount = 8;

protected:
  void Awake() override;

private:
  // The timed play: a pool copy at `position`, returned after its particle system's duration.
  void CreateFX(const engine::GameObject* originFX, engine::Vec3 position);

  engine::Ref<engine::GameObject> ConfettiBlastRainbow;
  engine::Ref<engine::GameObject> LevelUpFX;
  engine::Ref<engine::GameObject> PixelLevelUpFX;
  engine::Ref<engine::GameObject> ItemHitFX;
  engine::Ref<engine::GameObject> BulletHitFX;
  engine::Ref<engine::GameObject> SmokeFX;
};
