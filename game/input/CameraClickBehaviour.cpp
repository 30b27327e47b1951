/*
 * Turns a left press into clicks: the pointer ray must first meet an object with an IClick, then
 * the clickable objects around it are told.
 */
#include "game/input/CameraClickBehaviour.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/input/CameraPointer.h"
#include "game/input/IClick.h"

void CameraClickBehaviour::Describe(engine::FieldVisitor& v) {
  CameraBehaviour::Describe(v);
  engine::Field(v, "radius", radius);
}

void CameraClickBehaviour::GameUpdate() {
  if (!engine::Input::GetMouseButtonDown(0)) return;
  engine::RaycastHit hit;
  if (!CameraPointer::Raycast(hit)) return;
  const engine::Transform* hitTransform = hit.transform();
  // The object under the pointer is the gate: without an IClick of its own, nothing around it is
  // clicked either.
  if (!hitTransform || !hitTransform->gameObject()->GetComponent<IClick>()) return;
  for (engine::Collider* collider : engine::Physics::OverlapSphere(hitTransform->position(), radius)) {
    if (auto* click = collider->gameObject()->GetComponent<IClick>()) click->OnClick();
  }
}
