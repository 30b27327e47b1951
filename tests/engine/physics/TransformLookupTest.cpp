// The transform lookup against a plain map: bindings joining and leaving in any order, through
// several growths, must leave every other entry findable (removal closes the gap it leaves).
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/math/Random.h"
#include "engine/physics/TransformLookup.h"

namespace engine {
struct BodyBinding;
}

namespace engine::test {
namespace {

TEST(TransformLookupTest, FindsWhatWasSetAndNothingThatLeft) {
  // Stand-in addresses: only their values are looked at.
  std::vector<char> transforms(2000);
  std::vector<char> bodies(2000);
  auto key = [&](int i) { return reinterpret_cast<const Transform*>(&transforms[static_cast<std::size_t>(i)]); };
  auto body = [&](int i) { return reinterpret_cast<BodyBinding*>(&bodies[static_cast<std::size_t>(i)]); };
  TransformLookup<BodyBinding> lookup;
  std::map<int, int> expected;
  Random random(5);
  lookup.Reserve(100);  // room made ahead keeps what it holds through the growths that follow
  for (int round = 0; round < 20000; ++round) {
    const int k = random.Range(0, 2000);
    const int action = random.Range(0, 3);
    if (action == 0) {
      lookup.Erase(key(k));
      expected.erase(k);
    } else {
      const int b = random.Range(0, 2000);
      lookup.Set(key(k), body(b));
      expected[k] = b;
    }
    if (round % 997 == 0)
      for (int i = 0; i < 2000; ++i) {
        const auto it = expected.find(i);
        ASSERT_EQ(lookup.Find(key(i)), it == expected.end() ? nullptr : body(it->second)) << "round " << round;
      }
  }
  EXPECT_EQ(lookup.Find(nullptr), nullptr);
}

}  // namespace
}  // namespace engine::test
