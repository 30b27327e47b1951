#pragma once
// PuppetMaster: the ragdoll puppet controller over a rig — the rigid bodies among its descendants,
// joined by Joint components.
//
// Mode Disabled: the rig is kinematic and stands in the pose it was authored in (put back on every
// switch to Disabled). Kinematic: the bodies stay kinematic and follow whatever moves their
// objects. Active: the bodies are simulated under gravity, held together by the joints only; an
// Alive puppet keeps some stiffness (a high angular drag), a Dead one goes limp.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Rigidbody;
class Transform;

class PuppetMaster : public MonoBehaviour {
public:
  enum class Mode { Active = 0, Kinematic = 1, Disabled = 2 };
  enum class State { Alive = 0, Dead = 1 };

  static constexpr float kAliveAngularDrag = 5.0f;
  static constexpr float kDeadAngularDrag = 0.05f;

  Mode mode() const { return mode_; }
  void SetMode(Mode mode);
  State state() const { return state_; }
  void SetState(State state);

  // The rig's bodies in hierarchy order.
  const std::vector<Ref<Rigidbody>>& bones() const { return bones_; }

  void Describe(FieldVisitor& visitor) override;

protected:
  void Awake() override;

private:
  struct Pose {
    Ref<Transform> bone;
    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  void Apply();

  Mode mode_ = Mode::Disabled;
  State state_ = State::Alive;
  std::vector<Ref<Rigidbody>> bones_;
  std::vector<Pose> authored_;
};

}  // namespace engine
