/*
 * Tests the order and timing in which ResourceCollection runs the registered preparations. Each
 * Preparation notes its steps in a shared Schedule, the listeners note progress and completion
 * there too, and each note carries the number of the current pass. Comparing the whole list
 * therefore checks the order and the frame of each event together. A test registers resources and
 * listeners, calls Load, then advances with Pass, one frame at a time.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scenes.h"
#include "game/registry/GameClasses.h"
#include "game/core/Extend.h"
#include "game/resources/IResource.h"
#include "game/resources/ResourceCollection.h"
#include "tests/game/resources/ResourcesTest.h"

namespace resources_test {
namespace {

using ORLEQ::Coroutine::Routine;
using ORLEQ::Manager::ResourceCollection;

// What happened in which pass: "name<step>@pass", "load(current,total)@pass", "complete@pass".
struct Schedule {
  // Stays 0 until the first Pass, so an event marked @0 happened inside the Load call itself.
  int pass = 0;
  std::vector<std::string> events;
  void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(pass)); }
};

// A preparation of a given number of steps; a negative count fails in its first step.
class Preparation : public engine::MonoBehaviour, public IResource {
public:
  int group = 0;
  int steps = 1;
  Schedule* schedule = nullptr;

  int order() const override { return group; }
  Routine Load() override { return Run(schedule, name(), steps); }

private:
  // Static, with the name passed by value, so the coroutine keeps its own copy and does not depend
  // on the component between steps. The schedule is a bare pointer and has to outlive the
  // coroutine.
  static Routine Run(Schedule* schedule, std::string name, int steps) {
    if (steps < 0) throw std::runtime_error(name + " failed");
    for (int step = 1; step <= steps; ++step) {
      schedule->Note(name + std::to_string(step));
      // There is no yield after the last step, so three steps need two yields and spread over
      // three passes.
      if (step < steps) co_yield nullptr;
    }
  }
};

struct Registration {
  std::string name;
  int group;
  int steps;
};

class ResourceCollectionTest : public ResourcesTest {
protected:
  Preparation* Add(const Registration& r) {
    auto* resource = engine::GameObject::Create(r.name)->AddComponent<Preparation>();
    resource->group = r.group;
    resource->steps = r.steps;
    resource->schedule = &schedule_;
    // Registered after the fields are set, because order() returns the group assigned above.
    ResourceCollection::Instance().Regist(resource, resource->order());
    return resource;
  }
  void Listen() {
    ResourceCollection& collection = ResourceCollection::Instance();
    collection.RegistOnLoadAction([this](int current, int total) {
      schedule_.Note("load(" + std::to_string(current) + "," + std::to_string(total) + ")");
    });
    collection.RegistOnCompleteAction([this] { schedule_.Note("complete"); });
  }
  void Pass() {
    // Raised before the step, so that events of this frame carry its number.
    ++schedule_.pass;
    Step();
  }

  Schedule schedule_;
};

struct ScheduleCase {
  const char* label;
  std::vector<Registration> registrations;
  std::vector<std::string> expected;
};

void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << c.label; }

// One process per case, so every case starts with an empty collection.
class LoadingSchedule : public ResourceCollectionTest, public ::testing::WithParamInterface<ScheduleCase> {};

TEST_P(LoadingSchedule, StartsEachResourceInOnePassCountsItInTheNextAndClosesEachGroupWithOneMore) {
  for (const Registration& r : GetParam().registrations) Add(r);
  Listen();
  ResourceCollection::Instance().Load();
  EXPECT_TRUE(log_->Contains("<color=#00FF00>加载完成</color>")) << "logged when loading begins";
  EXPECT_TRUE(schedule_.events.empty()) << "the loading task's first step runs in the next pass";
  // The longest schedule ends in pass 5. The sixth pass would reveal an event that came too late
  // or twice.
  for (int i = 0; i < 6; ++i) Pass();
  EXPECT_EQ(schedule_.events, GetParam().expected);
}

// Traced for the player and pixels case: pass 1 starts the player, pass 2 counts it, pass 3 closes
// group 0 and starts the pixels, pass 4 counts them and pass 5 completes. Counting does not wait
// for a resource's remaining steps, so in the first case "complete@3" comes before "player3@3".
// Groups run in ascending number, whatever the order of registration. Within a group the next
// resource starts in the pass that counts the one before.
const ScheduleCase kSchedules[] = {
    {"OneGroup", {{"player", 0, 3}}, {"player1@1", "load(1,1)@2", "player2@2", "complete@3", "player3@3"}},
    {"PlayerInGroup0PixelPoolInGroup1",
     {{"player", 0, 3}, {"pixels", 1, 3}},
     {"player1@1", "load(1,2)@2", "player2@2", "player3@3", "pixels1@3", "load(2,2)@4", "pixels2@4", "complete@5",
      "pixels3@5"}},
    {"GroupsRegisteredOutOfOrder",
     {{"late", 5, 1}, {"early", 1, 1}},
     {"early1@1", "load(1,2)@2", "late1@3", "load(2,2)@4", "complete@5"}},
    {"ThreeInOneGroup",
     {{"a", 0, 1}, {"b", 0, 1}, {"c", 0, 1}},
     {"a1@1", "load(1,3)@2", "b1@2", "load(2,3)@3", "c1@3", "load(3,3)@4", "complete@5"}},
    {"AFailingPreparationEndsOnlyItsOwnTask",
     {{"broken", 0, -1}, {"after", 1, 1}},
     {"load(1,2)@2", "after1@3", "load(2,2)@4", "complete@5"}},
};

// The label becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, LoadingSchedule, ::testing::ValuesIn(kSchedules),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ResourceCollectionTest, NothingRegisteredAnnouncesCompletionInTheSameCall) {
  Listen();
  ResourceCollection::Instance().Load();
  EXPECT_TRUE(log_->Contains("<color=#FF0000>无加载项</color>"));
  EXPECT_FALSE(log_->Contains("加载完成"));
  EXPECT_EQ(schedule_.events, std::vector<std::string>{"complete@0"});
}

TEST_F(ResourceCollectionTest, AListenerAddedAfterCompletionWaitsForTheNextLoadWhichFindsNothing) {
  Add({"player", 0, 1});
  Listen();
  ResourceCollection::Instance().Load();
  for (int i = 0; i < 4; ++i) Pass();
  // One resource takes three passes: started in 1, counted in 2, completed in 3. The fourth adds
  // nothing.
  ASSERT_EQ(schedule_.events.back(), "complete@3");

  ResourceCollection::Instance().RegistOnCompleteAction([this] { schedule_.Note("late listener"); });
  Pass();
  EXPECT_EQ(schedule_.events.back(), "complete@3") << "not called on registration";

  schedule_.events.clear();
  ResourceCollection::Instance().Load();
  EXPECT_TRUE(log_->Contains("<color=#FF0000>无加载项</color>")) << "the groups were emptied on completion";
  // The first listener is called again, so listeners stay registered across loads. Four passes and
  // one more make it pass 5.
  EXPECT_EQ(schedule_.events, (std::vector<std::string>{"complete@5", "late listener@5"}));
}

TEST_F(ResourceCollectionTest, AResourceDestroyedBeforeItsTurnIsCountedWithoutRunning) {
  Add({"player", 0, 1});
  Preparation* gone = Add({"gone", 1, 1});
  Listen();
  ResourceCollection::Instance().Load();
  // Destroyed after Load but before group 1 has its turn. The total stays 2 and its count still
  // arrives in pass 4, so progress reaches the end.
  engine::Object::DestroyImmediate(gone->gameObject());
  for (int i = 0; i < 6; ++i) Pass();
  EXPECT_EQ(schedule_.events, (std::vector<std::string>{"player1@1", "load(1,2)@2", "load(2,2)@4", "complete@5"}));
}

TEST_F(ResourceCollectionTest, RegisteringSomethingThatIsNoSceneObjectIsRefusedWithAnErrorLine) {
  // Implements IResource without being a component, so the collection has no scene object to tie
  // it to.
  struct Plain : IResource {
    int order() const override { return 0; }
    Routine Load() override { return {}; }
  } plain;
  ResourceCollection::Instance().Regist(&plain, 0);
  ResourceCollection::Instance().Regist(nullptr, 0);
  EXPECT_EQ(log_->Count("only live scene components can be registered"), 2);
  Listen();
  ResourceCollection::Instance().Load();
  EXPECT_EQ(schedule_.events, std::vector<std::string>{"complete@0"}) << "nothing was counted";
}

TEST_F(ResourceCollectionTest, ARegistrationAfterLoadingBeganIsWarnedAbout) {
  Add({"player", 0, 1});
  ResourceCollection::Instance().Load();
  Add({"early", 0, 1});  // the task has not taken its first step: still in time
  Pass();
  // The task took its first step in the pass above, so this registration comes too late.
  Add({"latecomer", 1, 1});
  EXPECT_EQ(log_->Count("after loading began"), 1);
  EXPECT_TRUE(log_->Contains("'latecomer' was registered for group 1 after loading began; it will not be prepared"));
  for (int i = 0; i < 4; ++i) Pass();
  // No listeners were added here, so the list holds steps alone, and the latecomer's is absent.
  EXPECT_EQ(schedule_.events, (std::vector<std::string>{"player1@1", "early1@2"}));
}

// The shipped game scene, whose only dispatcher is the one the loading task makes.
class ShippedGameSceneTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
  }
};

TEST_F(ShippedGameSceneTest, StartUpPreparationsRunInTheShippedScene) {
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  // The index is looked up in the build list, which therefore has to be loaded first.
  ASSERT_TRUE(engine::Scenes::LoadSceneNow(engine::Scenes::BuildIndexOf("Game")));
  Schedule schedule;
  auto* player = engine::GameObject::Create("player")->AddComponent<Preparation>();
  player->steps = 2;
  player->schedule = &schedule;
  ResourceCollection::Instance().Regist(player, 0);
  bool complete = false;
  ResourceCollection::Instance().RegistOnCompleteAction([&complete] { complete = true; });
  // The test does not call Load itself: loading has to be started by the scene within these
  // frames.
  Step(6);
  EXPECT_TRUE(log_->Contains("加载完成"));
  // Both steps read @0 because Step is called directly and nothing advances this schedule's pass.
  // Here the order counts, not the frame.
  EXPECT_EQ(schedule.events, (std::vector<std::string>{"player1@0", "player2@0"}));
  EXPECT_TRUE(complete);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace resources_test
