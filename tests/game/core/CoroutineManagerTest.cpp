/*
 * Checks step-by-step tasks written as C++ coroutines, from the waits they yield up to the manager
 * that runs them. The manager takes a Routine at Start and hands back a shared handle; each
 * UpdateCoroutine call is one pass, which moves the live tasks on by one step. The test tasks
 * write their steps to a journal and count the destruction of their frames, so order and lifetime
 * can both be read off afterwards. The journal and the counter are held by reference and must
 * outlive the tasks that use them.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/Coroutine.h"
#include "game/core/CoroutineManager.h"
#include "game/core/UpdateManager.h"
#include "game/core/WaitForFrame.h"
#include "game/core/WaitForSeconds.h"
#include "tests/game/core/FrameLoopTest.h"

namespace core_test {
namespace {

using ORLEQ::Coroutine::Coroutine;
using ORLEQ::Coroutine::CoroutineManager;
using ORLEQ::Coroutine::Routine;
using ORLEQ::Coroutine::WaitForFrame;
using ORLEQ::Coroutine::WaitForSeconds;

// Includes the tick that ends the wait, so the least possible result is 1.
int TicksUntilOver(ORLEQ::Coroutine::IWait& wait) {
  int ticks = 1;
  while (!wait.Tick()) ++ticks;
  return ticks;
}

TEST(WaitForSeconds, EndsOnTheFirstPassWhoseSinglePrecisionCountReachesZeroAndReArms) {
  // The counts fit 0.02 s a pass: 0.1 s takes 5 and 0.5 s takes 25. One second takes 51 and not
  // 50, because rounding in the repeated subtraction leaves a little above zero after the 50th
  // pass.
  const struct {
    float seconds;
    int passes;
  } cases[] = {{0.0f, 1}, {0.02f, 1}, {0.1f, 5}, {0.5f, 25}, {1.0f, 51}, {3.0f, 151}};
  for (const auto& c : cases) {
    WaitForSeconds wait(c.seconds);
    EXPECT_EQ(TicksUntilOver(wait), c.passes) << c.seconds << " s";
    // The same object is used again, so the end of the first run must have restored the full time.
    EXPECT_EQ(TicksUntilOver(wait), c.passes) << c.seconds << " s, re-armed";
  }
}

TEST(WaitForFrame, CountsPassesOnceAndIsNotReArmed) {
  WaitForFrame wait(3);
  EXPECT_EQ(TicksUntilOver(wait), 3);
  // A finished frame wait goes on reporting its end at once, where a re-armed one would need three
  // more ticks.
  EXPECT_TRUE(wait.Tick());
}

// Counts destructions, so tests can see a task's frame go.
struct FrameSentinel {
  int& destroyed;
  ~FrameSentinel() { ++destroyed; }
};

// The label is taken by value so that the frame owns its copy; a reference to a temporary would
// dangle after the first suspension. The sentinel is a local of the frame, so it goes when the
// body ends or when a suspended frame is destroyed.
Routine Steps(std::vector<std::string>& journal, std::string label, int steps, int& destroyed) {
  FrameSentinel sentinel{destroyed};
  for (int i = 1; i <= steps; ++i) {
    journal.push_back(label + std::to_string(i));
    co_yield nullptr;
  }
}

// The wait is a local of the coroutine and so stays alive in the frame while the task is suspended
// on it.
Routine WaitThenStep(std::vector<std::string>& journal, int frames) {
  WaitForFrame wait(frames);
  journal.push_back("before");
  co_yield wait;
  journal.push_back("after");
  co_yield 42;  // any other value: go on next pass
  journal.push_back("last");
}

TEST(Coroutine, AnEndingWaitLetsTheNextStepRunInTheSameCall) {
  std::vector<std::string> journal;
  Coroutine task(WaitThenStep(journal, 2));
  std::vector<bool> results;
  for (int i = 0; i < 5; ++i) results.push_back(task.MoveNext());
  // Call 1 writes "before" and yields the wait, call 2 uses up its first frame, and call 3 ends it
  // and goes straight on to "after". Call 4 writes "last" and runs off the end, hence false, and
  // call 5 finds nothing left to run.
  EXPECT_EQ(results, (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "after", "last"}));
}

// A member coroutine: its promise must not be built from the object it is called on.
class Stepper {
public:
  Routine Run(std::vector<std::string>& journal) {
    journal.push_back(label_);
    co_yield nullptr;
  }

private:
  std::string label_ = "member";
};

TEST(Coroutine, MemberFunctionsCanBeTasks) {
  std::vector<std::string> journal;
  // Has to outlive the task, whose frame keeps only a pointer to the object.
  Stepper stepper;
  Coroutine task(stepper.Run(journal));
  EXPECT_TRUE(task.MoveNext());
  EXPECT_FALSE(task.MoveNext());
  EXPECT_EQ(journal, (std::vector<std::string>{"member"}));
}

TEST(Coroutine, StopDestroysTheFrame) {
  std::vector<std::string> journal;
  int destroyed = 0;
  Coroutine task(Steps(journal, "a", 5, destroyed));
  EXPECT_TRUE(task.MoveNext());
  // The frame goes inside Stop itself; no further MoveNext is needed to release it.
  task.Stop();
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(task.MoveNext());
  EXPECT_EQ(journal.size(), 1u);
}

class CoroutineManagerTest : public ::testing::Test {
protected:
  void Pass() { CoroutineManager::Instance().UpdateCoroutine(); }
  // Empties the journal as it returns it, so each check sees only what was written since the
  // previous one.
  std::vector<std::string> Take() { return std::exchange(journal_, {}); }

  std::vector<std::string> journal_;
  int destroyed_ = 0;
};

TEST_F(CoroutineManagerTest, EveryLiveTaskTakesOneStepPerPassInStartOrder) {
  CoroutineManager& tasks = CoroutineManager::Instance();
  tasks.Start(Steps(journal_, "a", 1, destroyed_));
  tasks.Start(Steps(journal_, "b", 1, destroyed_));
  tasks.Start(Steps(journal_, "c", 3, destroyed_));
  EXPECT_TRUE(Take().empty()) << "no step runs at Start";

  Pass();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a1", "b1", "c1"}));
  // A task of n steps needs n + 1 passes, since the last one resumes it after its final yield and
  // lets it run out. Two neighbours ending in one pass must not make the pass skip c.
  Pass();  // a and b end together
  EXPECT_EQ(Take(), (std::vector<std::string>{"c2"}));
  EXPECT_EQ(destroyed_, 2);
  Pass();
  EXPECT_EQ(Take(), (std::vector<std::string>{"c3"}));
}

Routine Starter(std::vector<std::string>& journal, int& destroyed) {
  journal.push_back("starter");
  CoroutineManager::Instance().Start(Steps(journal, "started", 2, destroyed));
  co_yield nullptr;
}

TEST_F(CoroutineManagerTest, ATaskStartedDuringAPassRunsInThatPassAfterTheCurrentOne) {
  CoroutineManager& tasks = CoroutineManager::Instance();
  tasks.Start(Starter(journal_, destroyed_));
  tasks.Start(Steps(journal_, "other", 2, destroyed_));
  Pass();
  // The new task joins the end of the list, and the running pass still reaches it there.
  EXPECT_EQ(Take(), (std::vector<std::string>{"starter", "other1", "started1"}));
}

TEST_F(CoroutineManagerTest, AStoppedTaskIsDroppedAtTheNextPassWithoutAnotherStep) {
  CoroutineManager& tasks = CoroutineManager::Instance();
  auto stopped = tasks.Start(Steps(journal_, "a", 5, destroyed_));
  tasks.Start(Steps(journal_, "b", 5, destroyed_));
  Pass();
  tasks.Stop(stopped);
  tasks.Stop(stopped);
  Pass();
  EXPECT_EQ(Take(), (std::vector<std::string>{"a1", "b1", "b2"}));
  EXPECT_EQ(destroyed_, 1) << "the frame goes when the task is dropped, though the handle is kept";
  tasks.Stop(stopped);  // dropped already: nothing
  Pass();
  EXPECT_EQ(Take(), (std::vector<std::string>{"b3"}));
}

TEST_F(CoroutineManagerTest, DroppedFramesServeNewTasksWhileOldHandlesStayDead) {
  CoroutineManager& tasks = CoroutineManager::Instance();
  auto old = tasks.Start(Steps(journal_, "old", 5, destroyed_));
  Pass();
  tasks.Stop(old);
  Pass();
  ASSERT_EQ(destroyed_, 1);
  // Takes the frame the stopped task gave back; the kept handle must not reach it.
  tasks.Start(Steps(journal_, "new", 2, destroyed_));
  tasks.Stop(old);
  EXPECT_FALSE(old->MoveNext());
  // Two passes for the steps and a third in which the task runs out.
  Pass();
  Pass();
  Pass();
  EXPECT_EQ(Take(), (std::vector<std::string>{"old1", "new1", "new2"}));
  EXPECT_EQ(destroyed_, 2);

  // Waves of tasks of mixed lengths, some stopped, new ones started while others end: each keeps
  // its own steps.
  std::vector<std::shared_ptr<Coroutine>> toStop;
  for (int pass = 0; pass < 12; ++pass) {
    for (int i = 0; i < 6; ++i) {
      const std::string label = "t" + std::to_string(pass) + "." + std::to_string(i) + ":";
      // Lengths cycle through 1 to 4, so tasks from different waves end in the same pass and leave
      // gaps between live ones.
      auto task = tasks.Start(Steps(journal_, label, 1 + (pass + i) % 4, destroyed_));
      if (i == 5) toStop.push_back(task);
    }
    Pass();
    // Each stopped task has had exactly one pass by now. In wave 2, for example, task 5 has length
    // 1 + 7 % 4 = 4 but gets only its first step.
    for (const auto& task : toStop) tasks.Stop(task);
    toStop.clear();
  }
  // Enough to drain the last wave: its longest task has 4 steps, one already taken, and needs one
  // more pass to run out.
  for (int pass = 0; pass < 5; ++pass) Pass();
  std::map<std::string, std::vector<int>> steps;
  for (const std::string& entry : Take()) {
    const std::size_t colon = entry.find(':');
    steps[entry.substr(0, colon)].push_back(std::stoi(entry.substr(colon + 1)));
  }
  // 12 waves of 6 tasks, each with a label of its own.
  ASSERT_EQ(steps.size(), 72u);
  for (const auto& [label, taken] : steps) {
    // For "t10.3" stoi stops at the dot and gives wave 10; the task number is a single digit, so
    // the last character is enough.
    const int pass = std::stoi(label.substr(1));
    const int i = label.back() - '0';
    const int length = i == 5 ? 1 : 1 + (pass + i) % 4;  // the stopped ones took their first step only
    std::vector<int> expected;
    for (int k = 1; k <= length; ++k) expected.push_back(k);
    EXPECT_EQ(taken, expected) << label;
  }
  EXPECT_EQ(destroyed_, 2 + 72);
}

Routine FailsOnSecondStep(std::vector<std::string>& journal) {
  journal.push_back("fails1");
  co_yield nullptr;
  throw std::runtime_error("step failed");
}

TEST_F(CoroutineManagerTest, AFailingStepLeavesThePassAndItsTaskCountsAsEnded) {
  CoroutineManager& tasks = CoroutineManager::Instance();
  tasks.Start(FailsOnSecondStep(journal_));
  tasks.Start(Steps(journal_, "b", 5, destroyed_));
  Pass();
  // The exception comes out of UpdateCoroutine itself, which is why b, later in the list, misses
  // this pass.
  EXPECT_THROW(Pass(), std::runtime_error);
  EXPECT_EQ(Take(), (std::vector<std::string>{"fails1", "b1"})) << "b is not stepped after the failure";
  Pass();
  EXPECT_EQ(Take(), (std::vector<std::string>{"b2"}));
}

TEST_F(CoroutineManagerTest, StopAllDestroysEveryFrame) {
  CoroutineManager& tasks = CoroutineManager::Instance();
  for (int i = 0; i < 3; ++i) tasks.Start(Steps(journal_, "t", 100, destroyed_));
  Pass();
  tasks.StopAll();
  // Checked before another pass: StopAll destroys the frames at once, while a task stopped through
  // the manager's Stop goes at the next pass.
  EXPECT_EQ(destroyed_, 3);
  Pass();
  EXPECT_EQ(Take().size(), 3u);
}

using CoroutineShutdownTest = FrameLoopTest;

TEST_F(CoroutineShutdownTest, TheRuntimesEndDestroysParkedTasks) {
  int destroyed = 0;
  UpdateManager::Instance();
  CoroutineManager::Instance().Start(Steps(journal_, "t", 1000, destroyed));
  Step(3);
  // Destroyed by hand while the local counter is still in scope, because the sentinel writes to
  // it. After 3 of 1000 steps the task cannot have ended by itself.
  runtime_.reset();
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace core_test
