/*
 * Exercises the timer helpers by starting tasks, stepping a fixed number of frames and comparing
 * the frame numbers in which callbacks ran. The fixture creates the update dispatcher first, since
 * that is what steps the tasks, and a new task takes its first step in the next frame. Timers are
 * known by small integer ids that are held while the task runs, or while an end watcher waits, and
 * are then handed out again. Several tests therefore depend on the exact order of starts and
 * steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/CoroutineManager.h"
#include "game/core/TimeHelp.h"
#include "game/core/UpdateManager.h"
#include "tests/game/core/FrameLoopTest.h"

namespace core_test {
namespace {

// A subscriber whose tasks read its own state through `this`.
class Counter : public engine::MonoBehaviour {
public:
  int calls = 0;
  // A member coroutine keeps only the `this` pointer, so stepping it after its Counter is
  // destroyed would write to freed memory. It never finishes by itself, which leaves its owner's
  // end as the way it stops.
  ORLEQ::Coroutine::Routine CountEveryPass() {
    while (true) {
      ++calls;
      co_yield nullptr;
    }
  }
};

class TimeHelpTest : public FrameLoopTest {
protected:
  void SetUp() override {
    FrameLoopTest::SetUp();
    UpdateManager::Instance();  // steps the tasks, once per frame
  }

  // The map holds true while the id's task runs. at() throws for an id that has no entry, so a
  // wrong id fails the test instead of reading as ended.
  static bool Running(int id) { return TimeHelp::ids().IDMap.at(id); }
  static int Frame() { return engine::Time::frameCount(); }
};

TEST_F(TimeHelpTest, DelayCallsAfterItsCountedSecondsWhateverTheFrameRate) {
  const struct {
    float seconds;
    // Counted from the first step in frame 1, the calls come 1, 5 and 51 passes later. One second
    // is ten times 0.1 s but takes 51 passes, not 50, so the last row can't be scaled from the one
    // before it.
    int frame;  // the first step runs in frame 1
  } cases[] = {{0.0f, 2}, {0.1f, 6}, {1.0f, 52}};
  // Frames are counted from 1 here, so a 0 left in the list means the callback never ran.
  std::vector<int> calledAt(std::size(cases), 0);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    TimeHelp::Delay(
        nullptr, [&calledAt, i] { calledAt[i] = Frame(); }, cases[i].seconds);
  // Has to go beyond frame 52, the latest one expected.
  Step(60);
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(calledAt[i], cases[i].frame) << cases[i].seconds << " s";
}

TEST_F(TimeHelpTest, ATaskEndsWithItsOwnerWithoutCallingIntoIt) {
  // Each kind of task, its owner destroyed while it still runs; a call after that would read the
  // freed owner. A delayed call's id counts as ended, so its end watcher is told.
  using Start = std::function<int(Counter*)>;
  const struct {
    const char* name;
    Start start;
  } cases[] = {{"delay",
                [](Counter* c) {
                  // Long enough to be pending still when the owner goes after three steps, yet due
                  // within the 40 steps that follow: at five passes for 0.1 s it needs about 25. A
                  // task that ignored its owner would be caught.
                  return TimeHelp::Delay(
                      c, [c] { ++c->calls; }, 0.5f);
                }},
               {"counted repeat",
                [](Counter* c) {
                  return TimeHelp::Repeat(
                      c, [c](int) { ++c->calls; }, 100);
                }},
               {"conditional repeat",
                [](Counter* c) {
                  // Both the action and the condition read the owner, so neither may be called
                  // once it is gone.
                  return TimeHelp::Repeat(
                      c, [c] { ++c->calls; }, [c] { return c->calls < 100; });
                }},
               {"wait", [](Counter* c) { return TimeHelp::Wait(c, [c] { return ++c->calls > 100; }); }},
               {"member task", [](Counter* c) {
                  ORLEQ::Coroutine::CoroutineManager::Instance().Start(c->CountEveryPass(), c);
                  return -1;  // a plain task has no id
                }}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* go = engine::GameObject::Create("Owner");
    Counter* counter = go->AddComponent<Counter>();
    const int id = c.start(counter);
    // A task without an id can't be watched, so it counts as told from the start.
    bool told = id < 0;
    if (id >= 0) TimeHelp::End(id, [&told] { told = true; });
    Step(3);
    // Destroys the owner at once, between two frames, so the very next step already meets a task
    // without its owner.
    engine::Object::DestroyImmediate(go);
    Step(40);
    EXPECT_TRUE(told);
    if (id >= 0) { EXPECT_FALSE(Running(id)); }
  }
  // Losing the owner is a normal end for a task and logs no error.
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(TimeHelpTest, CountedRepeatCallsDownToOneThenPausesOnceMore) {
  std::vector<std::pair<int, int>> calls;  // (frame, value)
  const int quick = TimeHelp::Repeat(
      nullptr, [&](int value) { calls.emplace_back(Frame(), value); }, 3);
  // The values are negated to tell the two repeats apart in the shared list. This one calls with 2
  // in frame 1 and, five passes later, with 1 in frame 6; the pause after that last call ends in
  // frame 11.
  const int paused = TimeHelp::Repeat(
      nullptr, [&](int value) { calls.emplace_back(Frame(), -value); }, 2, 0.1f);
  Step(3);
  EXPECT_TRUE(Running(quick));
  Step();
  EXPECT_FALSE(Running(quick)) << "ends on the fourth pass";
  // Brings the count to frame 10, one short of the end of the paused repeat.
  Step(6);
  EXPECT_TRUE(Running(paused));
  Step();
  EXPECT_FALSE(Running(paused)) << "ends after the pause that follows the last call";
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{1, 3}, {1, -2}, {2, 2}, {3, 1}, {6, -1}}));
}

TEST_F(TimeHelpTest, ConditionalRepeatAndWaitRunWhileTheirConditionSays) {
  int calls = 0, neverCalls = 0;
  bool keepGoing = true;
  const int repeat = TimeHelp::Repeat(
      nullptr, [&] { ++calls; }, [&] { return keepGoing; });
  const int never = TimeHelp::Repeat(
      nullptr, [&] { ++neverCalls; }, false);
  const int forever = TimeHelp::Repeat(nullptr, nullptr, true);
  const int wait = TimeHelp::Wait(nullptr, [] { return Frame() >= 3; });
  Step();
  EXPECT_FALSE(Running(never));
  EXPECT_EQ(neverCalls, 0);
  Step(2);
  EXPECT_FALSE(Running(wait)) << "ends in the pass its condition turns true";
  // Changed between passes: frame 4 checks the condition before acting, so the calls stay at the
  // three from frames 1 to 3.
  keepGoing = false;
  Step();
  EXPECT_FALSE(Running(repeat));
  EXPECT_EQ(calls, 3);
  Step(20);
  EXPECT_TRUE(Running(forever));
}

TEST_F(TimeHelpTest, IdsAreTheSmallestFreeAndComeBackOnceTheirTaskHasEnded) {
  EXPECT_EQ(TimeHelp::Delay(nullptr, nullptr, 0.0f), 0);
  EXPECT_EQ(TimeHelp::Delay(nullptr, nullptr, 0.1f), 1);
  Step(2);  // the first has ended
  EXPECT_EQ(TimeHelp::Delay(nullptr, nullptr, 0.1f), 0);
  // Ids 0 and 1 are held by the two running delays. The 2 given here is held as well, which is why
  // the search from 0 below gives 3.
  EXPECT_EQ(TimeHelp::DistributeID(), 2);
  EXPECT_EQ(TimeHelp::CheckID(0), 3) << "the first free id at or above the one asked for";
  EXPECT_EQ(TimeHelp::CheckID(7), 7);
}

TEST_F(TimeHelpTest, DelaysStartedFromInsideADelayedCallRunOnTheirOwnPasses) {
  // Each call starts the next from inside its task's step, while that task's frame is still live.
  std::vector<int> frames, ids;
  int longAt = 0;
  // Captures by reference, itself included, so the copies handed to Delay share these locals. They
  // must live until the last call has run.
  std::function<void()> next = [&] {
    frames.push_back(Frame());
    if (frames.size() == 1)
      TimeHelp::Delay(
          nullptr, [&] { longAt = Frame(); }, 0.1f);
    // The first id is 0. In frame 2 that id is still held and the long delay has taken 1, so this
    // gives 2. In frame 3 id 0 is free again, and the two alternate from there.
    if (frames.size() < 5) ids.push_back(TimeHelp::Delay(nullptr, next, 0.0f));
  };
  ids.push_back(TimeHelp::Delay(nullptr, next, 0.0f));
  Step(10);
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(longAt, 7) << "started in frame 2's pass, it ends five passes later";
  // The caller's id is still held while its action runs; the one before it is free again.
  EXPECT_EQ(ids, (std::vector<int>{0, 2, 0, 2, 0}));
}

TEST_F(TimeHelpTest, AnEndWatcherFiresOnItsFirstCheckAfterTheEndAndHoldsTheIdUntilThen) {
  bool keepGoing = true;
  const int id = TimeHelp::Repeat(nullptr, nullptr, [&] { return keepGoing; });
  int endedAt = 0;
  TimeHelp::End(
      id, [&] { endedAt = Frame(); }, 0.1f);  // checks in frames 1, 6, 11, ...
  Step();
  // The repeat ends in frame 2, but the watcher looked in frame 1 and looks again only in frame 6.
  // Until then the id is held, and the delay started below gets another.
  keepGoing = false;
  Step();
  ASSERT_FALSE(Running(id));
  EXPECT_NE(TimeHelp::Delay(nullptr, nullptr, 10.0f), id) << "held while the watcher waits";
  Step(3);
  EXPECT_EQ(endedAt, 0);
  Step();
  EXPECT_EQ(endedAt, 6);
  EXPECT_EQ(TimeHelp::Delay(nullptr, nullptr, 10.0f), id);
}

TEST_F(TimeHelpTest, EndOnAnIdThatIsNotHeldIsAnErrorAndWatchesNothing) {
  bool called = false;
  TimeHelp::End(5, [&] { called = true; });
  Step(3);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log_->Contains("TimeHelp.End: no timer with id 5"));
  // The refused watcher must leave no entry behind.
  EXPECT_TRUE(TimeHelp::ids().IDEndList.empty());
}

}  // namespace
}  // namespace core_test
