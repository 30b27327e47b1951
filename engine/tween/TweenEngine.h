#pragma once
// TweenEngine: the engine module that owns and steps every tween of a run.
//
// Tweens step once per frame right after the Update pass (EngineModule::AfterUpdate), in the order
// they were started, on the scaled frame delta (so a time scale of 0 halts them) or, with
// Tween::SetUpdate(true), on the unscaled one. A tween started during the tween pass (from a
// completion or step callback) takes its first step in the next frame. A tween whose target has
// been destroyed ends silently: no step, no completion. A completion or step callback whose owner
// (Delegate.h) has been destroyed is dropped and not run; a number tween (Tweens::To) whose step
// has an owner takes that owner as its target, so it ends silently with it.
//
// Callbacks may start, complete or kill any tween, their own included: a finished or killed tween
// is only marked, and its slot (driver and callbacks) is released after the pass. An exception out
// of a tween's callback or driver is logged as an error and ends that tween; the others go on.
//
// Start tweens through Tweens (Tweens.h); this class is their storage and clock. Main thread only.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class TweenEngine final : public EngineModule {
public:
  // Room for this many tweens at once is made up front, so a busy moment (every cube landing in
  // the box punches) does not grow the storage mid-frame; more still fit.
  static constexpr std::size_t kInitialCapacity = 512;

  TweenEngine();

  // The current runtime's tween engine, created on first use; nullptr without a runtime.
  static TweenEngine* Current();
  // The current runtime's tween engine if one has been created.
  static TweenEngine* Find();

  // Starts a tween of `duration` seconds driving `target` (nullptr: a tween without a target,
  // which only ends by finishing or being killed). Its first step is in the next tween pass.
  Tween Start(Object* target, float duration, std::unique_ptr<TweenDriver> driver);

  void AfterUpdate(float deltaTime) override;

private:
  friend class Tween;

  struct Record {
    std::uint32_t serial = 0;  // 0 while the slot is free
    bool live = false;
    bool begun = false;
    bool unscaled = false;
    bool hasTarget = false;
    ObjectHandle target;
    Ease ease = Ease::OutQuad;
    float delay = 0.0f;
    float duration = 0.0f;
    double clock = 0.0;  // seconds stepped, delay included
    std::unique_ptr<TweenDriver> driver;
    Callback<void()> onComplete;
    Callback<void()> onUpdate;
  };

  // The live record behind a handle in the current runtime's engine, or nullptr.
  static Record* Lookup(Tween handle);
  // The record's target, or nullptr when it has none; `alive` is false once the target is gone.
  static Object* ResolveTarget(const Record& record, bool& alive);
  // Lets the driver read its start values, at the tween's first step.
  static void BeginOnce(Record& record, Object* target);
  static void Step(Record& record, float deltaTime, float unscaledDeltaTime);
  // Ends the tween and runs its completion callback.
  static void Finish(Record& record);
  // Writes the end values, then Finish.
  static void Complete(Record& record);
  void Release(std::uint32_t index);
  static void Report(std::string_view what);

  std::deque<Record> slots_;  // a deque, so records stay put while callbacks start new tweens
  std::vector<std::uint32_t> free_;
  std::vector<std::uint32_t> order_;  // live and just-ended tweens, in start order
  std::vector<std::uint32_t> ended_;  // scratch of the compaction after a pass
};

}  // namespace engine
