#pragma once
// EngineModule: a part of the engine that the frame loop steps (physics, tweens, rendering...).
// Modules are created on first use through Runtime::Module<T>() and stepped in creation order at
// fixed points of the frame (see Runtime.h).

namespace engine {

class EngineModule {
public:
  virtual ~EngineModule() = default;
  // After the FixedUpdate pass of each fixed step (the physics step and its contact messages).
  virtual void FixedStep(float /*step*/) {}
  // After the Start calls, before the Update pass (the UI event system).
  virtual void BeforeUpdate() {}
  // After the Update pass (tweens).
  virtual void AfterUpdate(float /*deltaTime*/) {}
  // After the LateUpdate pass.
  virtual void AfterLateUpdate() {}
  // Drawing the frame.
  virtual void Render() {}
  // The end of the frame, after deferred destroys.
  virtual void EndFrame() {}
};

}  // namespace engine
