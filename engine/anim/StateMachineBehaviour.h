#pragma once
// StateMachineBehaviour: a record attached to states of an animator controller; the animator calls
// it when one of its states is entered or left.
//
// One behaviour record serves every animator that plays the controller, so per-character data
// belongs on the animator, not in the behaviour. Awake runs once, when a controller holding the
// behaviour is first prepared.

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Assets.h"

namespace engine {

class Animator;

class StateMachineBehaviour : public ScriptableObject {
public:
  virtual void Awake() {}
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {}
};

}  // namespace engine
