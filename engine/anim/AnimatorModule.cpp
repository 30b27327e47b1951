#include "engine/anim/AnimatorModule.h"

#include <algorithm>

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

void AnimatorModule::Add(Animator* animator) {
  Remove(animator);
  animators_.push_back(animator);
}

void AnimatorModule::Remove(Animator* animator) {
  const auto it = std::find(animators_.begin(), animators_.end(), animator);
  if (it == animators_.end()) return;
  const auto index = static_cast<std::size_t>(it - animators_.begin());
  animators_.erase(it);
  if (index < cursor_) --cursor_;
}

void AnimatorModule::AfterUpdate(float deltaTime) {
  // A handler may enable or disable animators while we step: walk by position.
  for (cursor_ = 0; cursor_ < animators_.size(); ++cursor_) animators_[cursor_]->Step(deltaTime);
  cursor_ = 0;
}

}  // namespace engine
