#include "engine/anim/AnimatorModule.h"

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"

namespace engine {

AnimatorModule* AnimatorModule::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Module<AnimatorModule>() : nullptr;
}

AnimatorModule* AnimatorModule::Find() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->FindModule<AnimatorModule>() : nullptr;
}

void AnimatorModule::AfterUpdate(float deltaTime) {
  // A handler may enable or disable animators while they step.
  animators_.StepAll([deltaTime](Animator& animator) { animator.Step(deltaTime); });
}

}  // namespace engine
