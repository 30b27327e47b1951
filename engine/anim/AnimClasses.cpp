/*
 * Enters the animator, its controller and the state behaviour base into the one shared class
 * registry, each under a short name and an "Engine." qualified name.
 */
#include "engine/anim/AnimClasses.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/RefType.h"

namespace engine {

void RegisterAnimClasses() {
  auto& r = ClassRegistry::Instance();
  r.Register<Animator>("Animator", "Engine.Animator");
  r.Register<AnimatorController>("AnimatorController", "Engine.AnimatorController");
  r.Register<StateMachineBehaviour>("StateMachineBehaviour", "Engine.StateMachineBehaviour");
}

}  // namespace engine
