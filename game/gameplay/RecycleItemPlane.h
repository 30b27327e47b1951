#pragma once
// RecycleItemPlane: a catch plane under the road; every pixel cube that reaches it goes back to the
// cube pool.

#include "engine/core/Component.h"

class RecycleItemPlane : public engine::MonoBehaviour {
public:
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider* other) override;
};
