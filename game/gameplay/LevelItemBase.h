#pragma once
// LevelItemBase: base of everything placed on a level's road. It owns the item's box collider and
// puts the item back to its level-start state when the level asks.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"

class LevelItemBase : public engine::MonoBehaviour {
public:
  engine::Ref<engine::BoxCollider> collider;

  virtual void ResetState() = 0;

protected:
  void Awake() override;
};
