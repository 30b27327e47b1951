// The runtime's typed slots: made on first use, ended with their runtime after its world, the
// latest made first; without a runtime, the process's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeEnd.h"
#include "engine/core/RuntimeState.h"
#include "engine/core/World.h"

namespace engine {
namespace {

RuntimeOptions InMemory() {
  RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return options;
}

std::vector<std::string> ended;

// A slot that says when it ends and whether the world was still there.
template <int N> struct Noted {
  int value = 0;
  ~Noted() { ended.push_back(std::to_string(N) + (World::Current() ? " with the world" : "")); }
};

// A slot whose end asks for its own kind again, as a manager's teardown may.
struct AsksAgain {
  bool again = false;
  ~AsksAgain() {
    ended.push_back(again ? "asked again" : "asks again");
    if (!again) RuntimeState::Get<AsksAgain>().again = true;
  }
};

class RuntimeStateTest : public testing::Test {
protected:
  void SetUp() override { ended.clear(); }
};

TEST_F(RuntimeStateTest, SlotsEndWithTheirRuntimeAfterItsWorldTheLatestMadeFirst) {
  {
    Runtime runtime(InMemory());
    GameObject::Create("kept");
    RuntimeState::Get<Noted<1>>().value = 5;
    AtRuntimeEnd([] { ended.push_back("work"); });
    RuntimeState::Get<Noted<2>>();
    EXPECT_EQ(RuntimeState::Get<Noted<1>>().value, 5) << "one slot per type";
    EXPECT_EQ(&RuntimeState::Get<Noted<2>>(), &RuntimeState::Get<Noted<2>>());
    runtime.Run(2);
    EXPECT_TRUE(ended.empty());
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"2", "work", "1"}));
  Runtime next(InMemory());
  EXPECT_EQ(RuntimeState::Get<Noted<1>>().value, 0) << "the next runtime's is new";
}

TEST_F(RuntimeStateTest, ASlotAskedForWhileItEndsIsMadeAgainAndEndsToo) {
  {
    Runtime runtime(InMemory());
    RuntimeState::Get<AsksAgain>();
  }
  EXPECT_EQ(ended, (std::vector<std::string>{"asks again", "asked again"}));
}

TEST_F(RuntimeStateTest, WithoutARuntimeTheProcessKeepsItsOwnApartFromEveryRuntimes) {
  Noted<3>& process = RuntimeState::Get<Noted<3>>();
  process.value = 7;
  {
    Runtime outer(InMemory());
    EXPECT_EQ(RuntimeState::Get<Noted<3>>().value, 0) << "a runtime does not see the process's";
    RuntimeState::Get<Noted<3>>().value = 1;
    {
      Runtime inner(InMemory());
      EXPECT_EQ(RuntimeState::Get<Noted<3>>().value, 0);
    }
    EXPECT_EQ(RuntimeState::Get<Noted<3>>().value, 1) << "an inner runtime's end leaves the outer's";
  }
  EXPECT_EQ(ended.size(), 2u) << "the inner runtime's, then the outer's";
  EXPECT_EQ(&RuntimeState::Get<Noted<3>>(), &process);
  EXPECT_EQ(process.value, 7);
}

}  // namespace
}  // namespace engine
