// StepList: members joining and leaving during a pass.

#include "engine/base/StepList.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace engine {
namespace {

struct Member {
  char name;
  std::function<void()> onStep;
};

TEST(StepList, LeavingAndJoiningDuringAPassSkipNobodyAndStepNobodyTwice) {
  StepList<Member> list;
  std::string stepped;
  Member a{'a', {}}, b{'b', {}}, c{'c', {}}, d{'d', {}};
  for (Member* m : {&a, &b, &c}) list.Add(m);
  b.onStep = [&] {
    list.Remove(&a);  // behind: nobody after it is skipped
    list.Remove(&c);  // ahead: not stepped
    list.Add(&d);     // joins: stepped in this pass
  };
  list.StepAll([&](Member& m) {
    stepped += m.name;
    if (m.onStep) m.onStep();
  });
  EXPECT_EQ(stepped, "abd");
  b.onStep = nullptr;
  stepped.clear();
  list.StepAll([&](Member& m) { stepped += m.name; });
  EXPECT_EQ(stepped, "bd");
}

}  // namespace
}  // namespace engine
