#pragma once
// AnimatorModule: the engine module that steps every enabled animator once per frame, after the
// Update pass, in the order the animators were enabled.

#include <vector>

#include "engine/core/EngineModule.h"

namespace engine {

class Animator;

class AnimatorModule final : public EngineModule {
public:
  // The current runtime's module, created on first use; nullptr without a runtime.
  static AnimatorModule* Current();
  static AnimatorModule* Find();

  void Add(Animator* animator);
  void Remove(Animator* animator);
  void AfterUpdate(float deltaTime) override;

private:
  std::vector<Animator*> animators_;
  std::size_t cursor_ = 0;  // the animator being stepped; removals before it move it back
};

}  // namespace engine
