#pragma once
// AnimatorModule: the engine module that steps every enabled animator once per frame, after the
// Update pass, in the order the animators were enabled.

#include "engine/base/StepList.h"
#include "engine/core/EngineModule.h"

namespace engine {

class Animator;

class AnimatorModule final : public EngineModule {
public:
  // The current runtime's module, created on first use; nullptr without a runtime.
  static AnimatorModule* Current();
  static AnimatorModule* Find();

  void Add(Animator* animator) { animators_.Add(animator); }
  void Remove(Animator* animator) { animators_.Remove(animator); }
  void AfterUpdate(float deltaTime) override;

private:
  StepList<Animator> animators_;
};

}  // namespace engine
