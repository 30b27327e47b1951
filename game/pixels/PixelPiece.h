#pragma once
// PixelPiece: one pooled coloured cube. It falls as a physical body while shed, sits still while
// placed, hops into container slots and colours its own material instance.
//
// The rigid body component is made once (while the pool fills, or else on the first fall) and then
// only switched on and off, so the pool sheds and returns cubes without allocating; `rigidbody()`
// reads empty while physics is off.

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/resources/IPool.h"

class PixelPiece : public engine::MonoBehaviour, public IPool {
public:
  // Shader property id of "_BaseColor", computed once.
  static const int ColorID;

  engine::Color color = engine::Color::white;
  // The first mesh renderer among the cube's children (itself included).
  engine::Ref<engine::MeshRenderer> renderer;
  // The running jump into a container slot, if any.
  engine::Tween jumpTween;
  // The running landing punch, if any.
  engine::Tween punchTween;
  // The cube's own box collider; enabled only while physics is on.
  engine::Ref<engine::BoxCollider> collider;

  // The physics body while physics is on (the body is switched on just then), else none.
  engine::Rigidbody* rigidbody() const {
    engine::Rigidbody* body = body_.get();
    return body && body->enabled() ? body : nullptr;
  }

  // Writes `color` into "_BaseColor" of the renderer's own material instance.
  void SetColors();
  // A falling physical body (fresh: no velocity left from an earlier fall) or a placed cube.
  void EnablePhysics(bool enabled);
  // Makes now what its first placing and first fall would make (its material instance, its body,
  // switched off), so that play does not allocate them. For a cube waiting in the pool: an active
  // one would join the physics world with its new body.
  void Warm();
  // Hops into `jumpPosition`, a local slot of its parent, then punches.
  void Jump(engine::Vec3 jumpPosition);
  // A landing bounce of its scale.
  void Punch();

  void Wake() override;
  void Recycle() override;

  void OnCollisionEnter(const engine::Collision& collision) override;
  void Describe(engine::FieldVisitor& visitor) override;

protected:
  void Awake() override;
  void OnDestroy() override;

private:
  // Finishes the running tweens at once, their end states applied.
  void KillTweens();
  // Its body, made now (switched on).
  engine::Rigidbody* AddBody();

  friend class PixelManager;
  engine::Ref<engine::Rigidbody> body_;
  int fallingSlot_ = -1;  // in PixelManager's falling cubes while physics is on
};
