#pragma once
// Time: the clocks of the frame loop.
//
// The runtime advances them once per frame (and per fixed step). `time` is the scaled game clock,
// `unscaledTime` the real-time clock of the run (virtual and fixed-step when headless), and
// `deltaTime` is the scaled frame delta, or the fixed step inside FixedUpdate.

#include "engine/core/RuntimeState.h"

namespace engine {

class Time {
public:
  static float time() { return static_cast<float>(state().time); }
  static double timeAsDouble() { return state().time; }
  static float unscaledTime() { return static_cast<float>(state().unscaledTime); }
  static float deltaTime() { return state().inFixedStep ? fixedDeltaTime() : state().deltaTime; }
  static float unscaledDeltaTime() { return state().unscaledDeltaTime; }
  static float smoothDeltaTime() { return state().smoothDeltaTime; }
  static float fixedDeltaTime() { return state().fixedDeltaTime; }
  static float fixedTime() { return static_cast<float>(state().fixedTime); }
  static float timeScale() { return state().timeScale; }
  static void SetTimeScale(float scale) { state().timeScale = scale < 0.0f ? 0.0f : scale; }
  static int frameCount() { return state().frameCount; }
  static float realtimeSinceStartup() { return static_cast<float>(state().unscaledTime); }
  static bool inFixedTimeStep() { return state().inFixedStep; }

  struct State {
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1.0f;
    int frameCount = 0;
    bool inFixedStep = false;
  };
  // The clocks are the runtime's: each runtime's start at 0.
  static State& state() { return RuntimeState::Get<State>(); }
};

}  // namespace engine
