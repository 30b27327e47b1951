#pragma once
// Bullet: a pooled projectile. It flies straight, finds its target with a short ray ahead and hurts
// it with the gun's damage at the moment of the hit, and goes back to the pool when it hits or its
// life is spent. Its looks are its template's direct children, one per gun level.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/core/IUpdate.h"
#include "game/resources/IPool.h"

class Bullet : public engine::MonoBehaviour, public IPool, public IUpdate {
public:
  static constexpr std::string_view BulletPath = "Prefabs/Bullet";
  // How far ahead of the bullet the ray looks.
  static constexpr float kRayLength = 0.5f;

  // A bullet from the pool at a world pose; none when the pool refuses one.
  static Bullet* Create(engine::Vec3 position, engine::Quat rotation);
  // Sees that the pool holds at least `count` bullets, making the missing ones now: a copy of the
  // template made mid-run costs a frame dozens of allocations.
  static void Prepare(int count);
  void Shoot(float lifeTime, float speed);

  void Wake() override;
  void Recycle() override {}
  void GameUpdate() override;

  int CurrentLook() const { return curIndex; }

protected:
  void Awake() override;
  void OnGUI() override;

private:
  void ChangeRender(int index);

  float lifeTime = 0.0f;
  float time = 0.0f;
  float speed = 0.0f;
  std::vector<engine::Ref<engine::Transform>> renders;
  int curIndex = -1;
};
