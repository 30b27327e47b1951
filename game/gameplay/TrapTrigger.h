#pragma once
// TrapTrigger: one of a trap's detecting volumes; a player entering it springs the trap above it.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Trap;

class TrapTrigger : public engine::MonoBehaviour {
public:
  engine::Ref<Trap> trap;

  void OnTriggerEnter(engine::Collider* other) override;

protected:
  void Awake() override;
};
