/*
 * Switches a collectable between loose and held, and offers it to a container on touch. Wake and
 * Recycle drive the same physics switch as a container's AddRoom, so an object leaves the pool
 * physical and returns to it inert.
 */
#include "game/stacking/CollectableObjectBase.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/stacking/ContainerController.h"
#include "game/stacking/ContainerObject.h"

void CollectableObjectBase::Wake() { EnablePhysics(); }

void CollectableObjectBase::Recycle() {
  DisablePhysics();
  // A hidden render object is shown again here, so the next user of the pooled object does not get
  // an invisible one.
  if (engine::Transform* r = render.get(); r && !r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
}

void CollectableObjectBase::EnablePhysics() { SetPhysics(true); }

void CollectableObjectBase::DisablePhysics() { SetPhysics(false); }

void CollectableObjectBase::SetPhysics(bool on) {
  if (engine::Collider* c = renderCollider.get()) c->SetEnabled(on);
  if (engine::Collider* c = selfCollider.get()) c->SetEnabled(on);
  if (engine::Rigidbody* body = selfRigid.get()) {
    body->SetUseGravity(on);
    // Kinematic is the opposite of gravity: a held body is moved by tweens, not by forces.
    body->SetIsKinematic(!on);
  }
}

void CollectableObjectBase::PlayPunchScaleTween() {
  engine::Transform* r = render.get();
  if (!r) return;
  // The old punch must end before the reset below, or it would go on writing the scale. The reset
  // keeps repeated punches from building on a half-swung scale.
  if (scaleTween.IsActive()) scaleTween.Complete();
  r->SetLocalScale(engine::Vec3(1.0f));
  scaleTween = engine::Tweens::PunchScale(r, engine::Vec3(0.1f), 0.3f, 10, 1.0f);
}

void CollectableObjectBase::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  const engine::GameObject* carrier = other->gameObject();
  // A controller takes precedence over a lone container. If it has no container for this type,
  // nothing is added and the other branch is not tried.
  if (auto* controller = carrier->GetComponentInChildren<ContainerController>()) {
    if (ContainerObject* container = controller->GetContainer(stackObjectType)) container->AddRoom(this);
  } else if (auto* container = carrier->GetComponentInChildren<ContainerObject>()) {
    // The result is not needed: a full container refuses and the object stays loose.
    container->AddRoom(this);
  }
}

void CollectableObjectBase::Describe(engine::FieldVisitor& v) {
  engine::Field(v, "stackObjectType", stackObjectType);
  engine::Field(v, "render", render);
  engine::Field(v, "renderCollider", renderCollider);
  engine::Field(v, "selfRigid", selfRigid);
  engine::Field(v, "selfCollider", selfCollider);
}
