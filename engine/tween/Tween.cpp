/*
 * Each call looks its record up afresh through TweenEngine, so a stale handle finds null and
 * changes nothing; the setters write straight into the record and return a copy of the handle.
 */
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/tween/TweenEngine.h"

namespace engine {

// A record stays live until a pass notices that its target is gone, so the target is resolved here
// too.
bool Tween::IsActive() const {
  const TweenEngine::Record* record = TweenEngine::Lookup(*this);
  if (!record) return false;
  bool alive = false;
  TweenEngine::ResolveTarget(*record, alive);
  return alive;
}

bool Tween::IsPlaying() const {
  const TweenEngine::Record* record = TweenEngine::Lookup(*this);
  // The record is read only after IsActive has ruled out null.
  return IsActive() && record->clock >= record->delay;
}

Tween Tween::SetEase(Ease ease) const {
  if (auto* record = TweenEngine::Lookup(*this)) record->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  auto* record = TweenEngine::Lookup(*this);
  // Progress is measured from clock minus delay, so a new delay after the start would make the
  // tween jump.
  if (!record || record->begun) return *this;
  // Written as a negation so that NaN is caught along with negative delays.
  if (!(seconds >= 0.0f)) {
    Log::Error(fmt::format("Tween.SetDelay: delay {} is not a time to wait; using 0", seconds));
    seconds = 0.0f;
  }
  record->delay = seconds;
  return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
  if (auto* record = TweenEngine::Lookup(*this)) record->unscaled = unscaled;
  return *this;
}

Tween Tween::OnComplete(Callback<void()> callback) const {
  if (auto* record = TweenEngine::Lookup(*this)) record->onComplete = std::move(callback);
  return *this;
}

Tween Tween::OnUpdate(Callback<void()> callback) const {
  if (auto* record = TweenEngine::Lookup(*this)) record->onUpdate = std::move(callback);
  return *this;
}

void Tween::Complete() const {
  if (auto* record = TweenEngine::Lookup(*this)) TweenEngine::Complete(*record);
}

void Tween::Kill(bool complete) const {
  auto* record = TweenEngine::Lookup(*this);
  if (!record) return;
  if (complete) TweenEngine::Complete(*record);
  else record->live = false;
}

}  // namespace engine
