/*
 * Checks the dispatcher that calls registered objects and coroutine tasks once per frame in each
 * update phase. Tickers and probe behaviours write their names into a shared journal; a test
 * registers them, steps the runtime and compares what Take() returns, which also empties the
 * journal for the next step. The expected lists pin down the order within a frame and what happens
 * when a list changes, a callback throws or an object dies during the walk. Registration holds
 * plain pointers, so the tests also cover entries that outlast their objects.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/CoroutineManager.h"
#include "game/core/UpdateExtend.h"
#include "game/core/UpdateManager.h"
#include "tests/game/core/FrameLoopTest.h"

namespace core_test {
namespace {

using ORLEQ::Coroutine::CoroutineManager;
using ORLEQ::Coroutine::Routine;

// Logs the engine's own calls, so the journal shows where the dispatcher's ticks fall relative to
// an ordinary behaviour in the same phase.
class PhaseProbe : public engine::MonoBehaviour {
public:
  explicit PhaseProbe(Journal& journal) : journal_(journal) {}

protected:
  void FixedUpdate() override { journal_.push_back("behaviour.FixedUpdate"); }
  void Update() override { journal_.push_back("behaviour.Update"); }
  void LateUpdate() override { journal_.push_back("behaviour.LateUpdate"); }

private:
  Journal& journal_;
};

// Registers itself while enabled, as the game's behaviours do.
class SelfRegistering : public engine::MonoBehaviour, public IUpdate {
public:
  explicit SelfRegistering(Journal& journal) : journal_(journal) {}
  void GameUpdate() override { journal_.push_back("self"); }

protected:
  void OnEnable() override { UpdateExtend::Regist(this); }
  // Deactivating or destroying the object also leads here, so the entry normally goes before the
  // object does.
  void OnDisable() override { UpdateExtend::Remove(this); }

private:
  Journal& journal_;
};

// The coroutine keeps a reference to the journal, not a copy, so the journal must outlive the
// task. Each co_yield waits for the next pass.
Routine JournalEveryPass(Journal& journal) {
  while (true) {
    journal.push_back("task");
    co_yield nullptr;
  }
}

Routine FailOnFirstStep() {
  throw std::runtime_error("task failed");
  // Never reached, but needed: without a co_ keyword this would be a plain function that throws
  // when called, not a task that fails when stepped.
  co_return;
}

class UpdateManagerTest : public FrameLoopTest {
protected:
  // One fixed step per frame.
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = FrameLoopTest::Options();
    // The phase order test expects exactly one FixedUpdate in a step, so a longer or shorter frame
    // would break its list.
    options.frameDelta = 0.02f;
    return options;
  }
};

TEST_F(UpdateManagerTest, EachModeTicksAfterTheBehavioursOfItsPhaseAndTasksComeBeforeUpdate) {
  engine::GameObject::Create("probe")->AddComponent<PhaseProbe>(journal_);
  Ticker update(journal_, "Update"), fixed(journal_, "FixedUpdate"), late(journal_, "LateUpdate");
  UpdateExtend::Regist(&update);
  UpdateExtend::Regist(&fixed, UpdateMode::FixedUpdate);
  UpdateExtend::Regist(&late, UpdateMode::LateUpdate);
  CoroutineManager::Instance().Start(JournalEveryPass(journal_));

  Step();  // the probe starts in this frame
  // Throws away the first frame's entries so that only a complete, settled frame is compared.
  Take();
  Step();
  EXPECT_EQ(Take(), (Journal{"behaviour.FixedUpdate", "FixedUpdate", "behaviour.Update", "task", "Update",
                             "behaviour.LateUpdate", "LateUpdate"}));
}

TEST_F(UpdateManagerTest, EachListAnObjectIsInTicksItOncePerPass) {
  Ticker a(journal_, "a");
  UpdateManager* dispatcher = UpdateManager::Instance();
  dispatcher->Regist(&a);
  // Already in the Update list, so this adds nothing. The step then gives three ticks: one from
  // Update, one from LateUpdate and one from the interval list.
  dispatcher->Regist(&a);
  dispatcher->Regist(&a, UpdateMode::LateUpdate);
  dispatcher->Regist(&a, 0.0f);  // interval list: a separate registration
  Step();
  EXPECT_EQ(Take(), (Journal{"a", "a", "a"}));

  dispatcher->Remove(&a);
  dispatcher->Remove(&a);  // not listed any more: nothing
  dispatcher->RemoveSpaceUpdate(&a);
  // The object was never in this interval list, so nothing happens. Only the LateUpdate entry is
  // left, since Remove without a mode touches just the Update list.
  dispatcher->RemoveSpaceUpdate(&a, UpdateMode::FixedUpdate);
  Step();
  EXPECT_EQ(Take(), (Journal{"a"}));
}

// One change made in the middle of a walk, with the ticks expected in that pass and in the next
// one.
struct LiveListCase {
  const char* name;
  // Runs once, inside b's first tick; tickers are a, b, c (listed) and d (not).
  std::function<void(UpdateManager&, std::array<Ticker*, 4>&)> insideB;
  Journal firstPass;
  Journal secondPass;
};

TEST_F(UpdateManagerTest, ListsAreWalkedByPositionWhileTheyChange) {
  // The walk keeps an index, not a copy of the list. In the first case b stands at position 1 and
  // removes itself, so c slides from 2 to 1; the walk goes on to 2, finds the end and misses c
  // until the next pass. Removing something after b, or adding at the end, shifts nothing already
  // passed.
  const LiveListCase cases[] = {
      {"b removes itself: c misses one pass",
       [](UpdateManager& m, auto& t) { m.Remove(t[1]); },
       {"a", "b"},
       {"a", "c"}},
      {"b removes the earlier a: c misses one pass",
       [](UpdateManager& m, auto& t) { m.Remove(t[0]); },
       {"a", "b"},
       {"b", "c"}},
      {"b removes the later c", [](UpdateManager& m, auto& t) { m.Remove(t[2]); }, {"a", "b"}, {"a", "b"}},
      {"b adds d: ticked in the same pass",
       [](UpdateManager& m, auto& t) { m.Regist(t[3]); },
       {"a", "b", "c", "d"},
       {"a", "b", "c", "d"}},
      {"b adds itself again: nothing",
       [](UpdateManager& m, auto& t) { m.Regist(t[1]); },
       {"a", "b", "c"},
       {"a", "b", "c"}},
      {"b moves a to the end: c misses one pass, a is ticked again",
       [](UpdateManager& m, auto& t) {
         // Removing a leaves b, c and adding it again gives b, c, a. The walk was at position 1
         // and goes on to 2, which is a, so c at position 1 is passed over.
         m.Remove(t[0]);
         m.Regist(t[0]);
       },
       {"a", "b", "a"},
       {"b", "c", "a"}},
      {"b removes a and itself: c and the new d miss one pass",
       [](UpdateManager& m, auto& t) {
         // The list grows to a, b, c, d and shrinks to c, d. The next position is 2, already past
         // the end, so both wait for the next pass.
         m.Regist(t[3]);
         m.Remove(t[0]);
         m.Remove(t[1]);
       },
       {"a", "b"},
       {"c", "d"}},
  };
  UpdateManager* dispatcher = UpdateManager::Instance();
  for (const LiveListCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ticker a(journal_, "a"), b(journal_, "b"), cc(journal_, "c"), d(journal_, "d");
    std::array<Ticker*, 4> tickers{&a, &b, &cc, &d};
    bool done = false;
    b.OnTick([&] {
      // exchange returns the old value, so the change is made in b's first tick only and the
      // second pass shows the settled list.
      if (!std::exchange(done, true)) c.insideB(*dispatcher, tickers);
    });
    for (Ticker* t : {&a, &b, &cc}) dispatcher->Regist(t);
    Step();
    EXPECT_EQ(Take(), c.firstPass);
    Step();
    EXPECT_EQ(Take(), c.secondPass);
    // The tickers are locals while the dispatcher lives on, so they must be taken out before they
    // go out of scope. Removing one that a case has already removed is harmless.
    for (Ticker* t : tickers) dispatcher->Remove(t);
  }
}

TEST_F(UpdateManagerTest, AFailingTickEndsThatModesPassOnly) {
  Ticker a(journal_, "a"), failing(journal_, "failing"), c(journal_, "c"), late(journal_, "late");
  // Stays registered after throwing, so it fails again in the second step and two errors are
  // logged. Both times c is not reached, while the LateUpdate pass still runs.
  failing.OnTick([] { throw std::runtime_error("tick failed"); });
  for (Ticker* t : {&a, &failing, &c}) UpdateExtend::Regist(t);
  UpdateExtend::Regist(&late, UpdateMode::LateUpdate);

  Step(2);
  EXPECT_EQ(Take(), (Journal{"a", "failing", "late", "a", "failing", "late"}));
  EXPECT_EQ(ErrorCount(), 2);
  EXPECT_TRUE(log_->Contains("Update of UpdateManager on '[UpdateManager]' failed: tick failed"));
}

TEST_F(UpdateManagerTest, AFailingTaskSkipsThatFramesUpdateTickAndIsDropped) {
  Ticker update(journal_, "Update"), late(journal_, "LateUpdate");
  UpdateExtend::Regist(&update);
  UpdateExtend::Regist(&late, UpdateMode::LateUpdate);
  // Started first, so its exception ends the task pass before the second task is stepped and
  // before the Update ticks. By the next frame it has been dropped and the rest runs normally.
  CoroutineManager::Instance().Start(FailOnFirstStep());
  CoroutineManager::Instance().Start(JournalEveryPass(journal_));

  Step();
  EXPECT_EQ(Take(), (Journal{"LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"task", "Update", "LateUpdate"}));
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(UpdateManagerTest, IntervalEntriesTickWhenTheClockIsStrictlyPastTheInterval) {
  engine::RuntimeOptions options = Options();
  // Half a second is exact in binary, so sums of it stay exact and the clock can be compared with
  // ==.
  options.frameDelta = 0.5f;
  // Ends the fixture's runtime before another is built; the dispatcher is fetched only afterwards,
  // so it belongs to the new one.
  runtime_ = nullptr;
  runtime_ = std::make_unique<engine::Runtime>(options);
  Step(20);
  ASSERT_EQ(engine::Time::time(), 10.0f);
  Ticker a(journal_, "a");
  UpdateManager* dispatcher = UpdateManager::Instance();
  dispatcher->Regist(&a, 0.5f);
  // Had 0.1 replaced the first interval, the tick would already come at 10.5.
  dispatcher->Regist(&a, 0.1f);  // listed already: the first interval stays

  // Registered at clock 10.0 with 0.5: at 10.5 the elapsed time only equals the interval, so
  // nothing ticks; at 11.0 it is past it and ticks. Counting then restarts from 11.0, so 11.5 is
  // silent and 12.0 ticks.
  for (const auto& [clock, ticked] : {std::pair{10.5f, false}, {11.0f, true}, {11.5f, false}, {12.0f, true}}) {
    Step();
    ASSERT_EQ(engine::Time::time(), clock);
    EXPECT_EQ(Take().size(), ticked ? 1u : 0u) << "at clock " << clock;
  }
}

TEST_F(UpdateManagerTest, IntervalListsAreWalkedByPositionWhileTheyChangeToo) {
  Ticker a(journal_, "a"), b(journal_, "b"), c(journal_, "c");
  UpdateManager* dispatcher = UpdateManager::Instance();
  bool done = false;
  b.OnTick([&] {
    if (!std::exchange(done, true)) dispatcher->RemoveSpaceUpdate(&a);
  });
  // With an interval of 0 each entry is due in every frame, so only list position decides who is
  // missed.
  for (Ticker* t : {&a, &b, &c}) dispatcher->Regist(t, 0.0f);
  Step();
  EXPECT_EQ(Take(), (Journal{"a", "b"})) << "c moved into b's place and misses the pass";
  Step();
  EXPECT_EQ(Take(), (Journal{"b", "c"}));
}

TEST_F(UpdateManagerTest, ADestroyedObjectStillListedIsSkipped) {
  auto* go = engine::GameObject::Create("self");
  auto* self = go->AddComponent<SelfRegistering>(journal_);
  Ticker after(journal_, "after");
  UpdateExtend::Regist(&after);
  Step();
  EXPECT_EQ(Take(), (Journal{"self", "after"}));

  // As when removal is skipped during shutdown: the entry outlives its object.
  UpdateManager::Instance()->Regist(self, UpdateMode::LateUpdate);
  // Runs OnDisable, which takes out the Update entry only. The LateUpdate entry added above stays
  // and refers to an object that is about to be destroyed.
  go->SetActive(false);
  engine::Object::DestroyImmediate(go);
  Step();
  EXPECT_EQ(Take(), (Journal{"after"}));
}

TEST_F(UpdateManagerTest, RemovalIsSkippedOnceTheDispatcherHasBeenDisabledWhileQuitting) {
  Ticker a(journal_, "a");
  UpdateExtend::Regist(&a);
  UpdateManager* dispatcher = UpdateManager::Instance();
  dispatcher->SetEnabled(false);
  dispatcher->SetEnabled(true);
  EXPECT_FALSE(UpdateManager::IsApplicationOut()) << "disabled while playing";

  engine::Application::state().isPlaying = false;  // the runtime ending
  dispatcher->SetEnabled(false);
  EXPECT_TRUE(UpdateManager::IsApplicationOut());
  Step();
  EXPECT_TRUE(Take().empty()) << "a disabled dispatcher ticks nothing";
  // Has no effect once shutdown is noted. The tick after the dispatcher is enabled again proves
  // that the entry is still listed.
  UpdateExtend::Remove(&a);
  dispatcher->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"a"}));

  engine::Object::DestroyImmediate(dispatcher->gameObject());
  // With the dispatcher gone, a removal must not make a new one just to remove something from it.
  UpdateExtend::Remove(&a);
  EXPECT_EQ(engine::GameObject::Find("[UpdateManager]"), nullptr);
}

}  // namespace
}  // namespace core_test
