#pragma once
// CollectableObjectBase: a pooled object that containers hold. Loose, it is physical (gravity,
// colliders) and jumps into a carrier's container when the carrier touches its trigger; held, it
// is kinematic without colliders and placed by the container's sorter.

#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/resources/IPool.h"
#include "game/stacking/StackObjectType.h"

class CollectableObjectBase : public engine::MonoBehaviour, public IPool {
public:
  StackObjectType stackObjectType = StackObjectType::None;
  engine::Ref<engine::Transform> render;
  engine::Ref<engine::Collider> renderCollider;
  engine::Ref<engine::Rigidbody> selfRigid;
  engine::Ref<engine::Collider> selfCollider;

  void Wake() override;
  void Recycle() override;
  virtual void EnablePhysics();
  virtual void DisablePhysics();
  // Completes a running punch, then swings `render`'s scale from (1, 1, 1).
  void PlayPunchScaleTween();

  void OnTriggerEnter(engine::Collider* other) override;
  void Describe(engine::FieldVisitor& visitor) override;

private:
  void SetPhysics(bool on);

  engine::Tween scaleTween;
};
