#pragma once
// AttackMoneyItem: a money block. It sinks with every hit and pays money when destroyed; it can be
// shot and touched only once the pixel-upgrade stop is behind the player. Driving into it wins.

#include <stack>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/AttackObject.h"

class AttackMoneyItem : public AttackObject {
public:
  std::vector<engine::Ref<engine::Material>> materials;
  std::stack<engine::Tween> tweens;

  void EnableCollider();
  void ResetState() override;
  void OnTriggerEnter(engine::Collider* other) override;

protected:
  void Awake() override;
  void HitBahviour() override;
  void Death() override;
};
