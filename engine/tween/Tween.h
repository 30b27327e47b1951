#pragma once
// Tween: a checked handle to one running tween of the TweenEngine.
//
// A handle is a slot index and the serial number of the tween made in it; serials are never reused
// while the process runs, so a handle to a finished or killed tween reads as not active and every
// call on it does nothing. An empty handle (default-constructed) behaves the same. Handles are
// small values: copy them freely, keep them across frames.
//
// The setters return the handle, so a tween can be configured where it starts:
//   Tweens::Scale(t, kVecZero, 0.3f).SetEase(Ease::InBack).OnComplete([=] { go->SetActive(false); });

#include <cstdint>
#include "engine/base/Delegate.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween {
public:
  Tween() = default;

  // Not yet finished nor killed, and its target (if it has one) still exists.
  bool IsActive() const;
  // Active and past its delay: it is moving its target.
  bool IsPlaying() const;

  // The progress curve; OutQuad unless set. May change while the tween runs.
  Tween SetEase(Ease ease) const;
  // Seconds to wait before starting; start values are read when the wait ends. Ignored once the
  // tween has started; a negative delay is reported and counts as 0.
  Tween SetDelay(float seconds) const;
  // With `unscaled`, the tween runs on the unscaled frame delta and ignores the time scale.
  Tween SetUpdate(bool unscaled) const;
  // Runs once when the tween reaches its end (or is completed); replaces an earlier callback.
  // A callback with an owner (`{this, [this] { ... }}`, Delegate.h) is skipped and dropped once
  // its owner is gone; the tween itself goes on.
  Tween OnComplete(Callback<void()> callback) const;
  // Runs after every step that moved the target; replaces an earlier callback. Owned as above.
  Tween OnUpdate(Callback<void()> callback) const;

  // Jumps to the end values and runs the completion callback once. Nothing for an inactive tween.
  void Complete() const;
  // Stops the tween where it is; with `complete`, as Complete() instead.
  void Kill(bool complete = false) const;

  bool operator==(const Tween&) const = default;

private:
  friend class TweenEngine;
  Tween(std::uint32_t index, std::uint32_t serial) : index_(index), serial_(serial) {}

  std::uint32_t index_ = 0;
  std::uint32_t serial_ = 0;  // 0: the empty handle
};

}  // namespace engine
