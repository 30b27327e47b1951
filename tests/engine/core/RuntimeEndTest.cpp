// Work kept for a runtime's end: the hook a layer above uses to put its process-wide state back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeEnd.h"
#include "engine/core/World.h"

namespace engine {
namespace {

RuntimeOptions InMemory() {
  RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return options;
}

// The runtime's destructor is what starts the work, so the inner block's closing brace is the
// moment under test.
TEST(RuntimeEnd, WorkRunsOnceAfterTheWorldIsGoneLatestFirstWithWhatItAdds) {
  // Declared before the block because the queued work writes into it while the runtime is being
  // destroyed.
  std::vector<std::string> order;
  {
    Runtime runtime(InMemory());
    GameObject::Create("kept");
    // Records "world" instead of "first" if a world is still current when the work runs, so the
    // list compared below checks the timing as well as the order.
    EXPECT_TRUE(AtRuntimeEnd([&order] { order.push_back(World::Current() ? "world" : "first"); }));
    EXPECT_TRUE(AtRuntimeEnd([&order] {
      order.push_back("second");
      // Work added during the end runs next, ahead of "first", which was queued earlier.
      AtRuntimeEnd([&order] { order.push_back("added meanwhile"); });
    }));
    runtime.Run(2);
    EXPECT_TRUE(order.empty());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"second", "added meanwhile", "first"}));
  { Runtime next(InMemory()); }
  EXPECT_EQ(order.size(), 3u) << "each piece of work runs once";
}

TEST(RuntimeEnd, WithoutARuntimeNothingIsKept) {
  bool ran = false;
  // False means the work was refused, so the runtime made afterwards has nothing to run.
  EXPECT_FALSE(AtRuntimeEnd([&ran] { ran = true; }));
  { Runtime runtime(InMemory()); }
  EXPECT_FALSE(ran);
}

TEST(RuntimeEnd, AnInnerRuntimesEndRunsOnlyItsOwnWork) {
  std::vector<std::string> order;
  // Still alive at the check, so its own work has not run yet. It is destroyed before order, which
  // that work writes to.
  Runtime outer(InMemory());
  AtRuntimeEnd([&order] { order.push_back("outer"); });
  {
    Runtime inner(InMemory());
    AtRuntimeEnd([&order] { order.push_back("inner"); });
  }
  EXPECT_EQ(order, std::vector<std::string>{"inner"});
}

}  // namespace
}  // namespace engine
