/*
 * Checks the callback list by the letters its entries write: each test adds and removes callbacks,
 * calls the list and compares the resulting word. Removal depends on equality, which differs by
 * kind: functions match by identity, member bindings by object and method, lambdas only by the
 * handle they were wrapped in. The word is kept in one shared string, cleared before each test and
 * again by Run.
 */
#include "engine/base/Delegate.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every entry below writes one letter, so the call order reads as a word.
std::string trace;

void WriteF() { trace += 'f'; }
void WriteG() { trace += 'g'; }

struct Listener {
  char letter;
  void Write() { trace += letter; }
  void WriteTwice() { trace += std::string(2, letter); }
};

class DelegateTest : public ::testing::Test {
protected:
  void SetUp() override { trace.clear(); }
  // Invokes `d` and returns what that call wrote.
  static std::string Run(const Delegate<void()>& d) {
    // Cleared first, so the returned word covers this call alone and a test can call Run
    // repeatedly.
    trace.clear();
    d();
    return trace;
  }
};

TEST_F(DelegateTest, AppendsInOrderAndRemovesTheLastEqualEntry) {
  Delegate<void()> d;
  Listener a{'a'};
  d += WriteF;
  d += Callback<void()>(&a, &Listener::Write);
  d += WriteG;
  d += WriteF;
  EXPECT_EQ(Run(d), "fagf");

  // Two equal entries are listed. Taking the last turns "fagf" into "fag"; taking the first would
  // give "agf".
  d -= WriteF;
  EXPECT_EQ(Run(d), "fag");
  d -= Callback<void()>(&a, &Listener::Write);
  EXPECT_EQ(Run(d), "fg");
  d -= WriteF;
  d -= WriteF;  // no entry left to remove
  EXPECT_EQ(Run(d), "g");
  EXPECT_EQ(d.Count(), 1u);
}

TEST_F(DelegateTest, EmptyListDoesNothing) {
  Delegate<void(int)> d;
  d(7);
  d -= Callback<void(int)>([](int) { trace += 'x'; });
  EXPECT_TRUE(d.Empty());
  EXPECT_FALSE(d);
  EXPECT_EQ(trace, "");

  Delegate<void()> emptied;
  emptied += WriteF;
  emptied -= WriteF;
  EXPECT_EQ(Run(emptied), "");
}

TEST_F(DelegateTest, MemberBindingEqualsOnlyTheSameObjectAndMethod) {
  Listener a{'a'}, b{'b'};
  Delegate<void()> d;
  d += Callback<void()>(&a, &Listener::Write);
  d += Callback<void()>(&a, &Listener::WriteTwice);
  d += Callback<void()>(&b, &Listener::Write);
  EXPECT_EQ(Run(d), "aaab");

  d -= Callback<void()>(&b, &Listener::WriteTwice);  // method not bound to b
  // The entries write "a", "aa" and "b". Removing the first leaves "aab", so WriteTwice on the
  // same object was not taken for a match.
  d -= Callback<void()>(&a, &Listener::Write);
  EXPECT_EQ(Run(d), "aab");
  EXPECT_FALSE(Callback<void()>(&a, &Listener::Write) == Callback<void()>(&b, &Listener::Write));
  EXPECT_FALSE(Callback<void()>(&a, &Listener::Write) == Callback<void()>(WriteF));
}

TEST_F(DelegateTest, LambdaEqualsOnlyTheHandleItWasRegisteredWith) {
  int calls = 0;
  auto body = [&calls] { ++calls; };
  const Callback<void()> handle(body);
  Delegate<void()> d;
  d += handle;

  d -= Callback<void()>(body);  // a second wrap of the same lambda is a different handle
  d();
  EXPECT_EQ(calls, 1);

  // Copies of a handle stay equal to it, so keeping any copy is enough to remove the entry later.
  const Callback<void()> copy = handle;
  d -= copy;
  d();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(d.Empty());
}

TEST_F(DelegateTest, CapturelessLambdaIsAcceptedAsAnyOtherLambda) {
  Delegate<void()> d;
  d += [] { trace += 'x'; };
  d += WriteF;
  d -= [] { trace += 'x'; };  // a new handle: removes nothing
  EXPECT_EQ(Run(d), "xf");
  d -= WriteF;
  EXPECT_EQ(Run(d), "x");
}

TEST_F(DelegateTest, ChangesDuringACallTakeEffectFromTheNextCall) {
  Delegate<void()> d;
  const Callback<void()> addF([&d] {
    trace += 'a';
    d += WriteF;
  });
  const Callback<void()> removeG([&d] {
    trace += 'r';
    d -= WriteG;
  });
  d += addF;
  d += removeG;
  d += WriteG;

  EXPECT_EQ(Run(d), "arg");  // g still runs: it was listed when the call began; f not yet
  EXPECT_EQ(Run(d), "arf");  // now g is gone and the first f is there
  d -= addF;
  d -= removeG;
  // Each of the two calls ran addF once, so two f entries are left after both lambdas are removed.
  EXPECT_EQ(Run(d), "ff");
}

TEST_F(DelegateTest, EntryRemovingItselfStillLetsTheRestRun) {
  Delegate<void()> d;
  Callback<void()> once;
  // `once` is captured by reference and assigned afterwards, so when the lambda runs it sees the
  // finished handle, equal to the listed entry.
  once = Callback<void()>([&d, &once] {
    trace += 'o';
    d -= once;
  });
  d += once;
  d += WriteG;
  EXPECT_EQ(Run(d), "og");
  EXPECT_EQ(Run(d), "g");
}

TEST_F(DelegateTest, ArgumentsReachEveryEntry) {
  Delegate<void(int, const std::string&)> d;
  std::string seen;
  d += Callback<void(int, const std::string&)>([&](int n, const std::string& s) { seen += s + std::to_string(n); });
  d += Callback<void(int, const std::string&)>([&](int n, const std::string& s) { seen += s + std::to_string(n * 2); });
  d.Invoke(4, "x");
  EXPECT_EQ(seen, "x4x8");
}

TEST_F(DelegateTest, ThrowingEntryEndsTheCallAndKeepsTheList) {
  Delegate<void()> d;
  d += WriteF;
  d += Callback<void()>([] { throw std::runtime_error("boom"); });
  d += WriteG;
  trace.clear();
  EXPECT_THROW(d(), std::runtime_error);
  EXPECT_EQ(trace, "f");
  // The exception reaches the caller and g does not run, but no entry is dropped, the throwing one
  // included.
  EXPECT_EQ(d.Count(), 3u);
}

}  // namespace
}  // namespace engine
