/*
 * Gathers the rigid bodies below the puppet's object in Awake and drives them all from two
 * settings. Either setter stores its value and runs the same pass over the bodies, so mode and
 * state are applied together.
 */
#include "engine/ragdoll/PuppetMaster.h"

#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void PuppetMaster::Describe(FieldVisitor& v) {
  Field(v, "mode", mode_);
  Field(v, "state", state_);
}

void PuppetMaster::Awake() {
  bones_.clear();
  authored_.clear();
  for (Rigidbody* body : GetComponentsInChildren<Rigidbody>(true)) {
    // A body on the controller's own object is not part of the rig.
    if (body->gameObject() == gameObject()) continue;
    bones_.emplace_back(body);
    authored_.push_back(
        {Ref<Transform>(body->transform()), body->transform()->localPosition(), body->transform()->localRotation()});
  }
  // Runs after the poses are recorded, since in Disabled mode it writes them back.
  Apply();
}

void PuppetMaster::SetMode(Mode mode) {
  mode_ = mode;
  Apply();
}

void PuppetMaster::SetState(State state) {
  state_ = state;
  Apply();
}

void PuppetMaster::Apply() {
  const bool simulated = mode_ == Mode::Active;
  if (mode_ == Mode::Disabled) {
    for (const Pose& pose : authored_) {
      if (Transform* bone = pose.bone.get()) {
        bone->SetLocalPosition(pose.localPosition);
        bone->SetLocalRotation(pose.localRotation);
      }
    }
  }
  for (const auto& ref : bones_) {
    Rigidbody* body = ref.get();
    if (!body) continue;
    // Also runs on a SetState outside Active, so speeds are zeroed then too.
    if (!simulated) {
      body->SetVelocity(Vec3{0.0f});
      body->SetAngularVelocity(Vec3{0.0f});
    }
    body->SetIsKinematic(!simulated);
    body->SetUseGravity(simulated);
    body->SetAngularDrag(state_ == State::Dead ? kDeadAngularDrag : kAliveAngularDrag);
  }
}

}  // namespace engine
