// How tweens end: by finishing, by Complete, by Kill, with their target, and from inside their own
// callbacks; and what their handles say meanwhile.

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/TweenEngine.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::test {
namespace {

// With 6 units covered in 1 s at 60 frames a second, a linear move from the origin advances 0.1 a
// frame, so frame k leaves x at k/10. The expected positions below come from this.
const Vec3 kEnd{6.0f, 0.0f, 0.0f};

// Tests here count frames instead of measuring time: Step(n) runs n frames of 1/60 s, so a 1 s
// tween ends on frame 60 and a 0.5 s tween on frame 30.
class TweenLifecycleTest : public TweenTest {
protected:
  // A linear move to kEnd over 1 s that counts its completions.
  Tween CountedMove() {
    // The linear ease is what lets a test work out a midway position from the frame count. The
    // counter lives in the fixture, so several tweens of one test can add to the same count.
    return Tweens::Move(transform_, kEnd, 1.0f).SetEase(Ease::Linear).OnComplete([this] { ++completions_; });
  }
  int completions_ = 0;
};

TEST_F(TweenLifecycleTest, FinishingLandsOnTheEndAndRunsTheCompletionOnce) {
  const Tween tween = CountedMove();
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsPlaying());
  // Frame 59 is one short of the full second: x is about 5.9, and the tween must still count as
  // active.
  Step(59);
  EXPECT_EQ(completions_, 0);
  EXPECT_TRUE(tween.IsActive());
  Step(1);
  // An exact comparison: the last step has to write the end value itself, not a sum of small steps
  // that comes close to it.
  EXPECT_EQ(transform_->position(), kEnd);
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  // Half a second beyond the end shows that a finished tween neither fires again nor writes to the
  // transform.
  Step(30);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(transform_->position(), kEnd);
}

TEST_F(TweenLifecycleTest, CompleteJumpsToTheEndAndRunsTheCompletionOnce) {
  const Tween tween = CountedMove();
  Step(10);
  tween.Complete();
  EXPECT_EQ(transform_->position(), kEnd);
  EXPECT_EQ(completions_, 1);
  EXPECT_FALSE(tween.IsActive());
  // The handle is stale once the tween has ended, so these two calls must change nothing. If
  // either still reached the tween, the count would rise to 2.
  tween.Complete();
  tween.Kill(true);
  Step(60);
  EXPECT_EQ(completions_, 1);
}

TEST_F(TweenLifecycleTest, CompleteBeforeTheFirstStepReadsTheStartFirst) {
  transform_->SetLocalScale(Vec3(2.0f));
  // No frame has run yet, so the tween has not read its starting scale. Complete has to read it
  // first; otherwise the punch would return to some value other than 2.
  const Tween punch = Tweens::PunchScale(transform_, Vec3(0.5f), 0.3f);
  punch.Complete();  // a punch ends where it began
  EXPECT_EQ(transform_->localScale(), Vec3(2.0f));
  EXPECT_FALSE(punch.IsActive());
}

TEST_F(TweenLifecycleTest, KillStopsWhereItIsWithoutCompletion) {
  const Tween tween = CountedMove();
  Step(30);
  tween.Kill();
  const Vec3 stopped = transform_->position();
  // 30 of 60 frames is half the way: 6 × 0.5 = 3.
  EXPECT_NEAR(stopped.x, 3.0f, 1e-3f);
  EXPECT_FALSE(tween.IsActive());
  Step(60);
  EXPECT_EQ(transform_->position(), stopped);
  EXPECT_EQ(completions_, 0);
}

TEST_F(TweenLifecycleTest, KillWithCompleteLandsOnTheEndAndRunsTheCompletion) {
  const Tween tween = CountedMove();
  // Halfway there, so both the jump from 3 to 6 and the completion must come from Kill(true), not
  // from the tween's own last step.
  Step(30);
  tween.Kill(true);
  EXPECT_EQ(transform_->position(), kEnd);
  EXPECT_EQ(completions_, 1);
  Step(60);
  EXPECT_EQ(completions_, 1);
}

// Covers both ways a target can go: Destroy, which takes effect at the end of a frame, and
// DestroyImmediate, which has taken effect when it returns. In neither case may the completion run
// or an error be logged.
TEST_F(TweenLifecycleTest, DestroyedTargetEndsTheTweenQuietly) {
  const Tween deferred = CountedMove();
  Step(10);
  Object::Destroy(object_);
  Step(1);  // the object goes at the end of this frame
  EXPECT_FALSE(deferred.IsActive());

  // The fixture's target is gone by now and transform_ must not be used again, so the second half
  // needs an object of its own.
  GameObject* other = GameObject::Create("Other");
  int otherCompletions = 0;
  const Tween immediate = Tweens::Scale(other->transform(), kVecZero, 1.0f).OnComplete([&] { ++otherCompletions; });
  Step(10);
  Object::DestroyImmediate(other);
  EXPECT_FALSE(immediate.IsActive());
  // Completing would normally write the end scale. Here there is no transform left to write to, so
  // the stale handle must do nothing.
  immediate.Complete();
  immediate.Kill(true);
  // Two seconds outlast both 1 s tweens, so a completion that was merely late would still show up
  // in the counts.
  Step(120);
  EXPECT_EQ(completions_, 0);
  EXPECT_EQ(otherCompletions, 0);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TweenLifecycleTest, CallbacksOfADestroyedOwnerAreDroppedWhileTheTweenGoesOn) {
  // Each callback reads its owner, so a call after the owner has gone would read freed memory.
  enum class Kind { Update, Complete, NumberStep };
  const struct {
    const char* name;
    Kind kind;
  } cases[] = {
      {"step callback", Kind::Update}, {"completion", Kind::Complete}, {"number tween's step", Kind::NumberStep}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The case before leaves the target at kEnd. Without this reset the next move would start at
    // its own end, and the position check would pass without proving anything.
    transform_->SetPosition(kVecZero);
    GameObject* owner = GameObject::Create("Owner");
    int calls = 0, completions = 0;
    // The name is "Owner", not empty, so each call adds 1 to the count, and reading it touches the
    // owner's memory.
    const auto touch = [&calls, owner] { calls += owner->name().empty() ? 0 : 1; };
    Tween tween;
    if (c.kind == Kind::NumberStep) {
      // Pairing a callback with an object ties the callback's life to that object. For a number
      // tween, which has no transform, that object also becomes the target, so losing it ends the
      // whole tween.
      tween = Tweens::To(0.0f, 1.0f, 1.0f, {owner, [touch](float) { touch(); }}).OnComplete([&] { ++completions; });
    } else {
      tween = Tweens::Move(transform_, kEnd, 1.0f).SetEase(Ease::Linear);
      if (c.kind == Kind::Update) tween.OnUpdate({owner, touch}).OnComplete([&] { ++completions; });
      else tween.OnComplete({owner, touch});
    }
    Step(10);
    // Still 0 in the completion case, as the move is only 10 frames into its 60; the per-frame
    // callbacks have been running by now.
    const int before = calls;
    Object::DestroyImmediate(owner);
    Step(60);
    EXPECT_EQ(calls, before) << "nothing runs for the owner once it is gone";
    if (c.kind == Kind::NumberStep) {
      EXPECT_FALSE(tween.IsActive()) << "the owner of the step is the tween's target";
      EXPECT_EQ(completions, 0);
    } else {
      EXPECT_EQ(transform_->position(), kEnd) << "the tween itself goes on to its end";
      // In the step callback case the completion has no owner and runs once. In the completion
      // case the sole completion belonged to the owner and was dropped, and nothing else adds to
      // this count.
      EXPECT_EQ(completions, c.kind == Kind::Update ? 1 : 0);
    }
  }
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TweenLifecycleTest, ATweenStartedFromACompletionPicksUpFromTheEnd) {
  std::vector<float> scalesAtCompletion;
  Tween second;
  Tweens::Scale(transform_, Vec3(2.0f), 0.5f).OnComplete([&] {
    scalesAtCompletion.push_back(transform_->localScale().x);
    second = Tweens::Scale(transform_, kVecZero, 0.5f).OnComplete([&] {
      scalesAtCompletion.push_back(transform_->localScale().x);
    });
  });
  // Frame 30 is the last of the 0.5 s scale. Its completion starts the second tween in the middle
  // of that frame's pass.
  Step(30);
  ASSERT_EQ(scalesAtCompletion, std::vector<float>{2.0f});
  EXPECT_TRUE(second.IsActive());
  EXPECT_EQ(transform_->localScale(), Vec3(2.0f));  // the chained tween steps from the next frame
  Step(30);
  EXPECT_EQ(scalesAtCompletion, (std::vector<float>{2.0f, 0.0f}));
  EXPECT_EQ(transform_->localScale(), kVecZero);
}

TEST_F(TweenLifecycleTest, ATweenMayEndItselfFromItsOwnCallbacks) {
  int updates = 0;
  // Declared before it is assigned so that the callback can refer to it. The callback first runs
  // during Step, when the assignment is long done.
  Tween killedInUpdate;
  killedInUpdate = CountedMove().OnUpdate([&] {
    ++updates;
    killedInUpdate.Kill();
  });

  Tween completedInStep;
  std::vector<int> steps;
  completedInStep = Tweens::To(0, 10, 1.0f, [&](int v) {
    steps.push_back(v);
    // Complete calls this step again at once with the value 10. The size check keeps that inner
    // call from completing once more, which leaves two entries: the first step and the end.
    if (steps.size() == 1) completedInStep.Complete();
  });

  Tween killedInCompletion;
  killedInCompletion = Tweens::LocalMoveY(transform_, 1.0f, 0.1f).OnComplete([&] {
    // The tween already counts as ended while its completion runs, so both calls are ignored.
    // Otherwise the completion would call itself.
    killedInCompletion.Kill(true);
    killedInCompletion.Complete();
    ++completions_;
  });

  Step(90);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps.back(), 10);
  EXPECT_FALSE(completedInStep.IsActive());
  EXPECT_EQ(completions_, 1);  // only the move in y completed, once
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TweenLifecycleTest, ZeroTimeScaleHaltsScaledTweensOnly) {
  GameObject* other = GameObject::Create("Other");
  Tweens::Move(transform_, kEnd, 1.0f).SetEase(Ease::Linear);
  Tweens::Move(other->transform(), kEnd, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Step(15);
  Time::SetTimeScale(0.0f);
  Step(30);
  EXPECT_NEAR(transform_->position().x, 1.5f, 1e-3f);
  // This tween runs on unscaled time: 15 + 30 = 45 of 60 frames, so 6 × 0.75 = 4.5. The scaled one
  // stays at its 15 frames, 1.5.
  EXPECT_NEAR(other->transform()->position().x, 4.5f, 1e-3f);
  Time::SetTimeScale(2.0f);
  Step(15);
  // 15 frames at double speed count as 0.5 s. With the 0.25 s from before the halt that makes 0.75
  // s, so x is 4.5.
  EXPECT_NEAR(transform_->position().x, 4.5f, 1e-3f);
}

TEST_F(TweenLifecycleTest, DelayWaitsAndReadsTheStartWhenItEnds) {
  const Tween tween = Tweens::Move(transform_, kEnd, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
  Step(15);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  EXPECT_EQ(transform_->position(), kVecZero);
  transform_->SetPosition({2.0f, 0.0f, 0.0f});  // moved during the delay: the tween starts from here
  Step(30);
  EXPECT_TRUE(tween.IsPlaying());
  // Of the 30 frames, 15 use up the rest of the delay and 15 cover half of the 0.5 s move: 2 + (6
  // - 2) × 0.5 = 4.
  EXPECT_NEAR(transform_->position().x, 4.0f, 1e-3f);
  tween.SetDelay(5.0f);  // too late: the tween has started
  Step(15);
  EXPECT_EQ(transform_->position(), kEnd);
}

TEST_F(TweenLifecycleTest, StaleAndEmptyHandlesDoNothing) {
  const Tween first = Tweens::To(0.0f, 1.0f, 0.1f, [](float) {});
  Step(10);
  ASSERT_FALSE(first.IsActive());
  const Tween second = CountedMove();  // may reuse the first tween's slot
  first.Kill();
  first.Complete();
  first.SetEase(Ease::InBack).OnComplete([] { FAIL() << "stale handle reached a new tween"; });
  EXPECT_TRUE(second.IsActive());

  const Tween empty;
  EXPECT_FALSE(empty.IsActive());
  empty.SetDelay(1.0f).SetUpdate(true).OnUpdate([] { FAIL(); });
  empty.Complete();
  empty.Kill(true);

  Step(60);
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TweenLifecycleTest, MoreTweensThanTheRoomMadeUpFrontAllRunAndEndInStartOrder) {
  // More tweens than the initial capacity, so storage has to grow while earlier handles stay
  // valid.
  const int count = static_cast<int>(TweenEngine::kInitialCapacity) + 50;
  std::vector<int> finished;
  std::vector<Tween> tweens;
  for (int i = 0; i < count; ++i)
    tweens.push_back(Tweens::To(0.0f, 1.0f, 0.5f, [](float) {}).OnComplete([&finished, i] { finished.push_back(i); }));
  EXPECT_TRUE(std::all_of(tweens.begin(), tweens.end(), [](const Tween& t) { return t.IsActive(); }));
  Step(31);
  ASSERT_EQ(finished.size(), static_cast<std::size_t>(count));
  // With equal durations they end in the same frame, so the sorted list shows the order in which
  // one pass runs the completions.
  EXPECT_TRUE(std::is_sorted(finished.begin(), finished.end()));
  EXPECT_TRUE(std::none_of(tweens.begin(), tweens.end(), [](const Tween& t) { return t.IsActive(); }));
}

TEST_F(TweenLifecycleTest, EndedTweensDriversServeNewTweensOfTheirKind) {
  // Killed: its slot and driver go back after the pass, and the next move of the same kind takes
  // them; it starts from where the killed one stopped.
  const Tween killed = Tweens::Move(transform_, Vec3(-3.0f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear).OnComplete([] {
    FAIL() << "a killed tween completed";
  });
  Step(30);
  killed.Kill();
  Step(1);
  const Vec3 from = transform_->position();
  const Tween next = CountedMove();
  killed.Complete();
  killed.Kill(true);
  EXPECT_TRUE(next.IsActive());
  Step(30);
  // The killed move stopped halfway to -3, at -1.5, so halfway from there to 6 is 2.25.
  EXPECT_NEAR(transform_->position().x, (from.x + kEnd.x) / 2.0f, 1e-3f);
  Step(30);
  EXPECT_EQ(transform_->position(), kEnd);
  EXPECT_EQ(completions_, 1);

  // A step that kills its own value tween and starts another of the kind: the running driver stays
  // live until its step returns, and the new one counts on its own.
  std::vector<int> first, second;
  Tween restarted;
  restarted = Tweens::To(0, 100, 1.0f, [&](int v) {
    first.push_back(v);
    restarted.Kill();
    Tweens::To(10, 20, 0.25f, [&](int w) { second.push_back(w); }).SetEase(Ease::Linear);
  });
  Step(30);
  // Had the kill failed, the step would run each frame and start another tween each time; their
  // mixed values would also break the sorted check below.
  EXPECT_EQ(first.size(), 1u);
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second.back(), 20);
  EXPECT_TRUE(std::is_sorted(second.begin(), second.end()));
  EXPECT_GE(second.front(), 10);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TweenLifecycleTest, AThrowingCallbackEndsItsTweenOnlyAndIsLogged) {
  Tween throwing = Tweens::LocalMoveZ(transform_, 5.0f, 1.0f).OnUpdate([] { throw std::runtime_error("bad step"); });
  const Tween other = CountedMove();
  Step(1);
  // The exception is caught around the one tween: it ends, while the other move on the same
  // transform carries on to its completion.
  EXPECT_FALSE(throwing.IsActive());
  EXPECT_TRUE(other.IsActive());
  EXPECT_TRUE(log_->Contains("bad step"));
  Step(60);
  EXPECT_EQ(completions_, 1);
}

TEST_F(TweenLifecycleTest, BadInputIsReportedAndStartsNothingOrEndsAtOnce) {
  EXPECT_FALSE(Tweens::Move(nullptr, kEnd, 1.0f).IsActive());
  EXPECT_TRUE(log_->Contains("Tweens.Move: no target to tween"));
  EXPECT_FALSE(Tweens::To(0, 1, 1.0f, nullptr).IsActive());
  EXPECT_TRUE(log_->Contains("Tweens.To: no step callback"));

  const Tween delayed = CountedMove();
  Tweens::Scale(transform_, Vec3(3.0f), -1.0f).OnComplete([this] { ++completions_; });
  EXPECT_TRUE(log_->Contains("Tweens.Scale: duration -1 is not a length of time; using 0"));
  delayed.SetDelay(-2.0f);
  EXPECT_TRUE(log_->Contains("Tween.SetDelay: delay -2 is not a time to wait; using 0"));
  Step(1);
  EXPECT_EQ(transform_->localScale(), Vec3(3.0f));
  // This completion belongs to the scale, whose duration of 0 ends it on the first frame. The
  // delayed move has run 1 frame of 60.
  EXPECT_EQ(completions_, 1);
  EXPECT_EQ(ErrorCount(), 4);
}

// A plain test without the fixture, since the fixture would start a runtime and the point here is
// to have none.
TEST(TweenWithoutRuntime, StartingIsReportedAndHandlesDoNothing) {
  auto log = std::make_shared<CaptureSink>();
  Log::AddSink(log);
  ASSERT_EQ(Runtime::Current(), nullptr);
  EXPECT_EQ(TweenEngine::Current(), nullptr);
  const Tween tween = Tweens::To(0.0f, 1.0f, 1.0f, [](float) {});
  EXPECT_FALSE(tween.IsActive());
  tween.Complete();
  EXPECT_TRUE(log->Contains("Tweens.To: no runtime is running"));
  Log::RemoveSink(log);
}

}  // namespace
}  // namespace engine::test
