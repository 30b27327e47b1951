/*
 * Plays pooled particle effects from templates set as fields. Awake fills the pool with copies,
 * the Play methods hand their template to CreateFX, and a delayed callback gives the copy back
 * through RecycleFX. Smoke takes a separate path without a timer, so whoever requests it must
 * return it.
 */
#include "game/effects/FXManager.h"

#include <vector>

#include <fmt/format.h>

#include "engine/core/FieldVisitor.h"
#include "engine/math/Color.h"
#include "engine/particles/ParticleSystem.h"
#include "game/core/Extend.h"
#include "game/core/TimeHelp.h"
#include "game/resources/ObjectPool.h"

using ORLEQ::Manager::ObjectPool;

void FXManager::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "ConfettiBlastRainbow", ConfettiBlastRainbow);
  engine::Field(v, "LevelUpFX", LevelUpFX);
  engine::Field(v, "PixelLevelUpFX", PixelLevelUpFX);
  engine::Field(v, "ItemHitFX", ItemHitFX);
  engine::Field(v, "BulletHitFX", BulletHitFX);
  engine::Field(v, "SmokeFX", SmokeFX);
  engine::Field(v, "prepareCount", prepareCount);
}

void FXManager::Awake() {
  MonoSingleton::Awake();
  // The base Awake decides which instance counts, so this check has to follow it; a duplicate must
  // not fill the pool again.
  if (Existing() != this) return;  // a second copy, on its way out
  std::vector<engine::GameObject*> made;
  // Smoke is not prepared here, and a template left unset is skipped.
  for (const auto* origin :
       {ConfettiBlastRainbow.get(), LevelUpFX.get(), PixelLevelUpFX.get(), ItemHitFX.get(), BulletHitFX.get()}) {
    if (!origin) continue;
    made.clear();
    for (int i = 0; i < prepareCount; ++i)
      if (engine::GameObject* fx = ObjectPool::Instance().Instantiate(origin)) made.push_back(fx);
    // Copies go back only after the whole batch is taken. Returned one by one, the same copy could
    // be handed out again each time, and a prepareCount of 8 would leave one in the pool instead
    // of eight.
    for (engine::GameObject* fx : made) RecycleFX(fx);
  }
}

void FXManager::PlayConfettiBlastRainbowFX(engine::Vec3 position) { CreateFX(ConfettiBlastRainbow.get(), position); }
void FXManager::PlayLevelUpFX(engine::Vec3 position) { CreateFX(LevelUpFX.get(), position); }
void FXManager::PlayPixelLevelUpFX(engine::Vec3 position) { CreateFX(PixelLevelUpFX.get(), position); }
void FXManager::PlayItemHitFX(engine::Vec3 position) { CreateFX(ItemHitFX.get(), position); }
void FXManager::PlayBulletHitFX(engine::Vec3 position) { CreateFX(BulletHitFX.get(), position); }

void FXManager::CreateFX(const engine::GameObject* originFX, engine::Vec3 position) {
  if (!originFX) return;
  // The copy keeps the template's own rotation; only the position comes from the caller.
  engine::GameObject* fx = ObjectPool::Instance().Instantiate(originFX, position, originFX->transform()->rotation());
  if (!fx) return;
  const auto* system = fx->GetComponent<engine::ParticleSystem>();
  // Without a particle system on the root there is no duration to wait for, so the copy goes back
  // immediately.
  if (!system) {
    Extend::ErrorLine("Effect template \"{0}\" has no particle system on its root; returned at once", fx->name());
    RecycleFX(fx);
    return;
  }
  // The delay belongs to the manager: once it is switched off or gone, the effect is not returned.
  TimeHelp::Delay(
      this,
      [self = engine::Ref<FXManager>(this), instance = engine::Ref<engine::GameObject>(fx)] {
        // Both objects may be destroyed during the delay, so they are held as Refs and resolved
        // only now.
        if (self && self->isActiveAndEnabled()) self->RecycleFX(instance.get());
      },
      system->main.duration);
}

engine::GameObject* FXManager::GetSmokeFX(engine::Transform* parent) {
  const engine::GameObject* smoke = SmokeFX.get();
  if (!smoke) return nullptr;
  return ObjectPool::Instance().Instantiate(smoke, engine::kVecZero, smoke->transform()->rotation(), parent, 1);
}

void FXManager::RecycleFX(engine::GameObject* fx) { ObjectPool::Instance().Destory(fx); }
