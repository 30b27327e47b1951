#include "engine/base/Delegate.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// A stand-in for the slot table that engine core installs: each owner takes a slot, and its
// destructor bumps the slot's generation, as destroying an engine object does.
std::vector<std::uint32_t> generations{0};

struct Owner {
  Owner(char l) : letter(l), index(static_cast<std::uint32_t>(generations.size())) { generations.push_back(1); }
  ~Owner() { ++generations[index]; }
  void Write() { trace += letter; }
  char letter;
  std::uint32_t index;
};
OwnerToken OwnerTokenOf(const Owner* owner) { return {owner->index, 1}; }

class DelegateOwnerTest : public DelegateTest {
protected:
  void SetUp() override {
    DelegateTest::SetUp();
    OwnerToken::check = [](std::uint32_t index, std::uint32_t generation) {
      return index < generations.size() && generations[index] == generation;
    };
  }
  void TearDown() override { OwnerToken::check = nullptr; }
};

TEST_F(DelegateOwnerTest, EntriesOfAnOwnerThatIsGoneAreSkippedAndDropped) {
  // Each kind of owned entry, its owner freed before the call or by an earlier entry during it.
  enum class Kind { Member, LambdaWithOwner };
  const struct {
    const char* name;
    Kind kind;
    bool duringTheCall;
  } cases[] = {{"member binding, freed before", Kind::Member, false},
               {"member binding, freed during", Kind::Member, true},
               {"lambda with owner, freed before", Kind::LambdaWithOwner, false},
               {"lambda with owner, freed during", Kind::LambdaWithOwner, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Delegate<void()> d;
    auto owner = std::make_unique<Owner>('o');
    Owner* raw = owner.get();
    if (c.duringTheCall) d += [&owner] { owner.reset(); };
    d += WriteF;
    if (c.kind == Kind::Member) d += {raw, &Owner::Write};
    else d += {raw, [raw] { raw->Write(); }};
    d += WriteG;
    EXPECT_EQ(d.Count(), c.duringTheCall ? 4u : 3u);
    if (!c.duringTheCall) {
      owner.reset();
      EXPECT_EQ(d.Count(), 2u) << "an entry whose owner is gone no longer counts";
    }
    EXPECT_EQ(Run(d), "fg");  // freed memory is never touched (the asan suite would stop here)
    EXPECT_EQ(Run(d), "fg");
    EXPECT_EQ(d.Count(), c.duringTheCall ? 3u : 2u);
  }
}

TEST_F(DelegateOwnerTest, AnOwnedCallbackCalledAloneDoesNothingOnceItsOwnerIsGone) {
  auto owner = std::make_unique<Owner>('o');
  const Callback<void()> member(owner.get(), &Owner::Write);
  const Callback<void()> lambda(owner.get(), [] { trace += 'l'; });
  member();
  lambda();
  EXPECT_EQ(trace, "ol");
  owner.reset();
  EXPECT_FALSE(member.Alive());
  member();
  lambda();
  EXPECT_EQ(trace, "ol");
}

TEST_F(DelegateOwnerTest, AnEntryMayDestroyTheDelegateItRunsFrom) {
  // Dropping dead entries happens before the entries run, so the call touches nothing of the
  // delegate after an entry has freed it.
  struct Window {
    Delegate<void()> onClick;
  };
  auto window = std::make_unique<Window>();
  auto gone = std::make_unique<Owner>('x');
  window->onClick += {gone.get(), &Owner::Write};
  gone.reset();
  window->onClick += [&window] { window.reset(); };
  window->onClick += WriteG;
  window->onClick();
  EXPECT_EQ(window, nullptr);
  EXPECT_EQ(trace, "g");
}

TEST_F(DelegateOwnerTest, RemovingFindsTheBindingOfTheLiveOwnerNotOfAFreedOneAtItsAddress) {
  // A new owner made where a freed one was takes a new slot: its binding is a different one.
  alignas(Owner) unsigned char room[sizeof(Owner)];
  Delegate<void()> d;
  auto* first = new (room) Owner('a');
  const Callback<void()> old(first, &Owner::Write);
  first->~Owner();
  auto* second = new (room) Owner('b');
  d += {second, &Owner::Write};
  EXPECT_FALSE(old == Callback<void()>(second, &Owner::Write));
  d -= old;
  EXPECT_EQ(Run(d), "b") << "the freed owner's binding removes nothing";
  d -= {second, &Owner::Write};
  EXPECT_EQ(Run(d), "");
  second->~Owner();
}

}  // namespace
}  // namespace engine
