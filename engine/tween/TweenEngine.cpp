#include "engine/tween/TweenEngine.h"

#include <exception>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

// Serials are process-wide, so a handle kept from an earlier runtime never matches a new tween.
std::uint32_t NewSerial() {
  static std::uint32_t last = 0;
  // Skips 0 when the counter wraps, since 0 marks an empty handle and a free slot.
  if (++last == 0) ++last;
  return last;
}

// Runs a callback moved out of its record, so that the record may be changed (or the callback
// replaced) while it runs. One whose owner is gone is dropped instead.
void RunDetached(Callback<void()>& slot, bool restore) {
  Callback<void()> callback = std::move(slot);
  slot = {};
  if (!callback.Alive()) return;
  callback();
  if (restore && !slot) slot = std::move(callback);
}

}  // namespace

TweenEngine::TweenEngine() : slots_(kInitialCapacity) {
  // Taken from the back: slot 0 first, as an empty engine would number them.
  free_.reserve(kInitialCapacity);
  for (std::size_t index = kInitialCapacity; index-- > 0;) free_.push_back(static_cast<std::uint32_t>(index));
  order_.reserve(kInitialCapacity);
  ended_.reserve(kInitialCapacity);
}

TweenEngine* TweenEngine::Current() {
  Runtime* runtime = Runtime::Current();
  return runtime ? &runtime->Module<TweenEngine>() : nullptr;
}

TweenEngine* TweenEngine::Find() {
  Runtime* runtime = Runtime::Current();
  return runtime ? runtime->FindModule<TweenEngine>() : nullptr;
}

Tween TweenEngine::Start(Object* target, float duration, std::unique_ptr<TweenDriver> driver) {
  std::uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  // The slot is in its default state here, either new or reset by Release, so ease, delay, clock
  // and flags need no setting.
  Record& record = slots_[index];
  record.serial = NewSerial();
  record.live = true;
  record.hasTarget = target != nullptr;
  record.target = target ? target->handle() : ObjectHandle{};
  record.duration = duration;
  record.driver = std::move(driver);
  order_.push_back(index);
  return Tween(index, record.serial);
}

TweenEngine::Record* TweenEngine::Lookup(Tween handle) {
  TweenEngine* engine = Find();
  // The bounds check comes first because a handle from an earlier runtime may carry an index this
  // engine has not grown to. The live test below turns away tweens that have ended but still hold
  // their slot.
  if (!engine || handle.serial_ == 0 || handle.index_ >= engine->slots_.size()) return nullptr;
  Record& record = engine->slots_[handle.index_];
  return record.serial == handle.serial_ && record.live ? &record : nullptr;
}

Object* TweenEngine::ResolveTarget(const Record& record, bool& alive) {
  if (!record.hasTarget) {
    alive = true;
    return nullptr;
  }
  Object* target = ObjectTable::Resolve(record.target);
  alive = target != nullptr;
  return target;
}

void TweenEngine::AfterUpdate(float deltaTime) {
  const float unscaledDeltaTime = Time::unscaledDeltaTime();
  // Only the tweens that existed when the pass began; those started by callbacks wait a frame.
  const std::size_t count = order_.size();
  // Walks by index because a callback that starts a tween appends to order_, which may reallocate.
  // The record reference stays valid, as growing a deque at its end does not move its elements.
  for (std::size_t i = 0; i < count; ++i) {
    Record& record = slots_[order_[i]];
    if (!record.live) continue;
    try {
      Step(record, deltaTime, unscaledDeltaTime);
    } catch (const std::exception& e) {
      // Marking it ended is enough: the compaction below picks it up like any other finished
      // tween.
      record.live = false;
      Report(e.what());
    } catch (...) {
      record.live = false;
      Report("unknown exception");
    }
  }

  ended_.clear();
  // erase_if keeps the start order of the survivors. Release waits until it is done, because
  // destroying captured state can run code that starts a tween and so appends to order_.
  std::erase_if(order_, [this](std::uint32_t index) {
    if (slots_[index].live) return false;
    ended_.push_back(index);
    return true;
  });
  for (const std::uint32_t index : ended_) Release(index);
}

void TweenEngine::BeginOnce(Record& record, Object* target) {
  if (record.begun) return;
  // Set before the call, so the start values are not read a second time if Begin leads back here.
  record.begun = true;
  record.driver->Begin(target);
}

void TweenEngine::Step(Record& record, float deltaTime, float unscaledDeltaTime) {
  bool alive = false;
  Object* target = ResolveTarget(record, alive);
  if (!alive) {
    record.live = false;
    return;
  }
  record.clock += record.unscaled ? unscaledDeltaTime : deltaTime;
  if (record.clock < record.delay) return;
  BeginOnce(record, target);
  const double running = record.clock - record.delay;
  // A zero (or invalid) duration ends at the first step.
  const float t =
      record.duration > 0.0f && running < record.duration ? static_cast<float>(running / record.duration) : 1.0f;
  record.driver->Apply(target, t, EaseValue(record.ease, t));
  if (record.live && record.onUpdate) RunDetached(record.onUpdate, true);
  if (record.live && t >= 1.0f) Finish(record);
}

void TweenEngine::Finish(Record& record) {
  // Cleared before the callback runs, so a Complete or Kill from inside it finds no live record
  // and completion cannot run twice.
  record.live = false;
  if (record.onComplete) RunDetached(record.onComplete, false);
}

void TweenEngine::Complete(Record& record) {
  bool alive = false;
  Object* target = ResolveTarget(record, alive);
  if (!alive) {
    record.live = false;
    return;
  }
  // A tween completed during its delay has not begun yet, and its driver still gets Begin before
  // Apply.
  BeginOnce(record, target);
  record.driver->Apply(target, 1.0f, 1.0f);
  if (record.live) Finish(record);
}

void TweenEngine::Release(std::uint32_t index) {
  Record& record = slots_[index];
  std::unique_ptr<TweenDriver> driver = std::move(record.driver);
  Callback<void()> onComplete = std::move(record.onComplete);
  Callback<void()> onUpdate = std::move(record.onUpdate);
  record = Record{};
  free_.push_back(index);
  // Captured state dies last, once the slot is consistent again.
}

void TweenEngine::Report(std::string_view what) {
  Log::Error(fmt::format("TweenEngine: a tween callback failed ({}); the tween ends", what));
}

}  // namespace engine
