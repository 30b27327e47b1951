#pragma once
// ZuTweenDriverBase: the base of the simple tween drivers, components added to the object they
// animate. A start (target, duration) sets a constant speed; every frame the value moves by speed
// times frame time until the remaining time runs out, when the value is set to the target exactly
// and the completion action runs. A new start replaces the running tween of that driver.

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Time.h"

class ZuTweenDriverBase : public engine::MonoBehaviour {
public:
  // Sets the completion action (replacing any) and returns the driver.
  ZuTweenDriverBase* OnComplete(std::function<void()> action);
  void ClearCompleteAction();
  void InvokeCompleteAction();

  float TweenDuration() const { return tweenDuration; }

protected:
  // Starts a tween of `duration` seconds from `from` to `to`, returning the speed per second
  // (none for a duration of 0 or less, which ends on the next frame).
  template <class V> V Begin(V from, V to, float duration) {
    tweenDuration = duration;
    running_ = true;
    return duration > 0.0f ? (to - from) / duration : V(0.0f);
  }
  // One frame: writes the next value (`now` moved by `speed`, or `to` at the end) through `write`.
  template <class V, class Write> void Advance(V now, V to, V speed, Write write) {
    if (!running_) return;
    const float dt = engine::Time::deltaTime();
    tweenDuration -= dt;
    if (tweenDuration > 0.0f) {
      write(now + speed * dt);
      return;
    }
    running_ = false;
    write(to);
    InvokeCompleteAction();
  }

  float tweenDuration = 0.0f;

private:
  std::function<void()> _onComplete;
  // Started and not yet at its target; a tween of no duration still ends once.
  bool running_ = false;
};
