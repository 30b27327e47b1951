/*
 * Runs one bullet's flight from pool to pool. `Create` takes it out at a pose, `Shoot` sets its
 * life and speed and registers it for frame updates, and `GameUpdate` moves it, looks for a target
 * and returns it. A hit leaves by the same exit as old age, because it sets `time` to `lifeTime`.
 */
#include "game/gameplay/Bullet.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/core/Layer.h"
#include "game/core/UpdateExtend.h"
#include "game/effects/FXManager.h"
#include "game/effects/GameSounds.h"
#include "game/gameplay/AttackObject.h"
#include "game/gameplay/Gun.h"
#include "game/gameplay/GunBehaviour.h"
#include "game/gameplay/Player.h"
#include "game/resources/ObjectPool.h"
#include "game/ui/windows/VibratorManager.h"

using ORLEQ::Manager::ObjectPool;

Bullet* Bullet::Create(engine::Vec3 position, engine::Quat rotation) {
  return ObjectPool::Instance().Instantiate<Bullet>(BulletPath, position, rotation);
}

void Bullet::Prepare(int count) {
  std::vector<Bullet*> taken;
  taken.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    if (Bullet* bullet = ObjectPool::Instance().Instantiate<Bullet>(BulletPath)) taken.push_back(bullet);
  // Given back only once all are taken: returning each at once could let the pool hand out the
  // same bullet `count` times.
  for (Bullet* bullet : taken) ObjectPool::Instance().Destory(bullet);
}

void Bullet::Awake() {
  for (engine::Transform* child : transform()->children()) renders.emplace_back(child);
}

// A bullet that was created but not shot does not move or expire, so its taker must return it, as
// `Prepare` does.
void Bullet::Shoot(float life, float flightSpeed) {
  lifeTime = life;
  speed = flightSpeed;
  UpdateExtend::Regist(this, UpdateMode::Update);
}

void Bullet::Wake() {
  time = 0.0f;
  ChangeRender(Gun::GunLevel());
}

void Bullet::GameUpdate() {
  engine::Transform* t = transform();
  const float delta = engine::Time::deltaTime();
  const engine::Vec3 from = t->position();
  const engine::Vec3 forward = t->forward();
  const float step = speed * delta;
  t->SetPosition(from + forward * step);
  // The ray starts where the bullet was, so a fast bullet cannot skip a thin target between frames.
  engine::RaycastHit hit;
  // The step is added to the ray's length: at speed 20 and a 0.02 s frame it reaches 0.4 + 0.5 =
  // 0.9 from the old position.
  if (engine::Physics::Raycast(from, forward, hit, step + kRayLength, 1 << Layer::AttackObject)) {
    time = lifeTime;
    if (auto* target = hit.collider->gameObject()->GetComponent<AttackObject>()) {
      const GunBehaviour* gunBehaviour = Player::Instance()->gunBehaviour();
      if (gunBehaviour && gunBehaviour->gun) target->ReciveDamage(gunBehaviour->gun->damage);
    }
    VibratorManager::Trigger(HapticTypes::LightImpact);
    GameSounds::Play(GameSound::Hit);
    FXManager::Instance()->PlayBulletHitFX(hit.point);
  }
  time += delta;
  if (time > lifeTime) {
    // Unregistered before it is pooled, or an idle bullet would go on being updated.
    UpdateExtend::Remove(this, UpdateMode::Update);
    ObjectPool::Instance().Destory(this);
  }
}

// An index without a look hides the current one and shows nothing, yet is remembered, so the next
// valid index works normally.
void Bullet::ChangeRender(int index) {
  if (index == curIndex) return;
  if (curIndex >= 0 && curIndex < static_cast<int>(renders.size()) && renders[curIndex])
    renders[curIndex]->gameObject()->SetActive(false);
  curIndex = index;
  if (index >= 0 && index < static_cast<int>(renders.size()) && renders[index])
    renders[index]->gameObject()->SetActive(true);
}

void Bullet::OnGUI() {
  for (int digit = 1; digit <= 5; ++digit) {
    // Keys 1 to 5 select looks 0 to 4.
    const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit);
    if (engine::Input::GetKeyDown(key)) ChangeRender(digit - 1);
  }
}
