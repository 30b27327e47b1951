/*
 * Tests two kinds of single instance: plain ones made on first use, and behaviours that live on a
 * game object. The plain tests count constructions and destructions, across threads and across the
 * start and end of engine runtimes, while static assertions check which constructors are accepted.
 * The behaviour tests run in the frame loop fixture and follow one probe class through scene
 * unloads, duplicate copies and shutdown. Counters and plain instances are process-wide, so each
 * test that counts uses types of its own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/World.h"
#include "game/core/MonoSingleton.h"
#include "game/core/Singleton.h"
#include "tests/game/core/FrameLoopTest.h"

namespace core_test {
namespace {

using ORLEQ::Manager::MonoSingleton;
using ORLEQ::Manager::Singleton;

std::atomic<int> constructions{0};

class SlowToMake : public Singleton<SlowToMake> {
  // The base class makes the object, so it needs access to the private constructor.
  friend class Singleton<SlowToMake>;
  SlowToMake() {
    ++constructions;
    // Holds the first construction open long enough for the other threads to arrive during it;
    // without the pause a missing guard could go unnoticed.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
};

class PrivateMade : public Singleton<PrivateMade> {
  friend class Singleton<PrivateMade>;
  PrivateMade() = default;
};
class ProtectedMade : public Singleton<ProtectedMade> {
  friend class Singleton<ProtectedMade>;

protected:
  ProtectedMade() = default;
};
class PublicMade : public Singleton<PublicMade> {
public:
  PublicMade() = default;
};
class MadeWithArgument : public Singleton<MadeWithArgument> {
  friend class Singleton<MadeWithArgument>;
  explicit MadeWithArgument(int) {}
};

// Instance() refuses, at compile time and with "No NonPublic constructor without 0 parameter",
// every type without a non-public parameterless constructor.
static_assert(Singleton<PrivateMade>::HasNonPublicParameterlessConstructor());
static_assert(Singleton<ProtectedMade>::HasNonPublicParameterlessConstructor());
// A public constructor would let callers make further objects, so the check turns it down even
// though it takes no argument.
static_assert(!Singleton<PublicMade>::HasNonPublicParameterlessConstructor());
static_assert(!Singleton<MadeWithArgument>::HasNonPublicParameterlessConstructor());

TEST(Singleton, FirstUseFromManyThreadsMakesExactlyOne) {
  std::vector<std::thread> threads;
  // Sized before the threads start: each one writes only its own element, so no lock is needed,
  // and the joins come before the first read.
  std::vector<SlowToMake*> seen(8);
  for (int i = 0; i < 8; ++i) threads.emplace_back([&seen, i] { seen[i] = &SlowToMake::Instance(); });
  for (auto& t : threads) t.join();
  EXPECT_EQ(constructions.load(), 1);
  for (SlowToMake* s : seen) EXPECT_EQ(s, seen[0]);
}

// Counts its makings and endings.
template <int N> class Counted : public Singleton<Counted<N>> {
public:
  // Each N is a separate class with its own counters, so Counted<0> and Counted<1> don't disturb
  // each other. A new test needs a new N, because the counts are never reset.
  static inline int made = 0;
  static inline int gone = 0;
  ~Counted() { ++gone; }

private:
  friend class Singleton<Counted<N>>;
  Counted() { ++made; }
};

engine::RuntimeOptions InMemory() {
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.storeSettings = false;
  return options;
}

TEST(Singleton, ARuntimesEndDeletesTheOnesMadeInItAndTheNextRuntimeMakesItsOwn) {
  using OutsideAny = Counted<0>;
  using InARun = Counted<1>;
  // Made while no runtime exists, so it belongs to the process. The same call inside the runtime
  // below gives a different object, and once that runtime has ended it gives this one again.
  OutsideAny* kept = &OutsideAny::Instance();
  InARun* first = nullptr;
  {
    engine::Runtime runtime(InMemory());
    first = &InARun::Instance();
    EXPECT_NE(&OutsideAny::Instance(), kept) << "a runtime has its own";
    EXPECT_EQ(&InARun::Instance(), first);
    EXPECT_EQ(InARun::gone, 0);
  }
  // The closing brace above destroyed the runtime, and its instance with it.
  EXPECT_EQ(InARun::gone, 1);
  EXPECT_EQ(OutsideAny::gone, 1) << "the runtime's own went with it";
  EXPECT_EQ(&OutsideAny::Instance(), kept) << "one made without a runtime lives as long as the process";
  {
    engine::Runtime runtime(InMemory());
    InARun::Instance();
    EXPECT_EQ(InARun::made, 2);
  }
  EXPECT_EQ(InARun::gone, 2);
  // One was made before the first runtime and one inside it. The second runtime never asks for
  // this type, so there is no third.
  EXPECT_EQ(OutsideAny::made, 2);
  EXPECT_EQ(&OutsideAny::Instance(), kept);
}

namespace scene {
// Nested in a namespace on purpose: the object's expected name, "[SceneManagerLike]", holds the
// bare class name without the scope.
class SceneManagerLike : public MonoSingleton<SceneManagerLike> {};
}  // namespace scene
using scene::SceneManagerLike;

using MonoSingletonTest = FrameLoopTest;

int ObjectsNamed(const std::string& name) {
  int count = 0;
  // Entries in the object list may be null and are passed over; a match adds 1.
  for (const auto& go : engine::World::Current()->objects()) count += go && go->name() == name;
  return count;
}

TEST_F(MonoSingletonTest, InstanceMakesOneBracketedObjectThatSurvivesSceneLoads) {
  SceneManagerLike* made = SceneManagerLike::Instance();
  EXPECT_EQ(SceneManagerLike::Instance(), made);
  EXPECT_EQ(ObjectsNamed("[SceneManagerLike]"), 1);
  EXPECT_TRUE(made->gameObject()->IsPersistent());

  runtime_->world().DestroySceneObjects();
  // The same pointer comes back, so the object outlived the unload instead of being made again.
  EXPECT_EQ(SceneManagerLike::Instance(), made);
}

TEST_F(MonoSingletonTest, ACopyPlacedLaterDestroysItsOwnObject) {
  SceneManagerLike* live = SceneManagerLike::Instance();
  auto* placed = engine::GameObject::Create("placed");
  placed->AddComponent<SceneManagerLike>();
  Step();
  EXPECT_EQ(engine::GameObject::Find("placed"), nullptr);
  EXPECT_EQ(SceneManagerLike::Instance(), live);
  EXPECT_EQ(ObjectsNamed("[SceneManagerLike]"), 1);
  EXPECT_FALSE(SceneManagerLike::IsApplicationOut()) << "a copy going is no quitting";
}

TEST_F(MonoSingletonTest, APlacedOneIsTheInstanceUntilItsSceneGoes) {
  // Placed before the first Instance() call, so it is adopted and no bracketed object is made. It
  // stays an ordinary scene object and goes with its scene.
  auto* placed = engine::GameObject::Create("placed")->AddComponent<SceneManagerLike>();
  EXPECT_EQ(SceneManagerLike::Instance(), placed);
  EXPECT_FALSE(placed->gameObject()->IsPersistent());
  EXPECT_FALSE(SceneManagerLike::IsApplicationOut());

  runtime_->world().DestroySceneObjects();
  EXPECT_FALSE(SceneManagerLike::IsApplicationOut()) << "a scene unloaded is no quitting";
  // Has to be asked before Instance(), which would make a new object and hide the empty state.
  EXPECT_EQ(SceneManagerLike::InstanceIfLive(), nullptr) << "a clean-up makes none";
  SceneManagerLike* made = SceneManagerLike::Instance();
  EXPECT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "[SceneManagerLike]");
}

TEST_F(MonoSingletonTest, ARuntimesEndEndsTheShutdownForTheNextRuntime) {
  SceneManagerLike* placed = engine::GameObject::Create("placed")->AddComponent<SceneManagerLike>();
  // Must be cleared before the component is disabled: a disable counts as quitting only while the
  // application is no longer playing.
  engine::Application::state().isPlaying = false;  // the runtime ending
  placed->SetEnabled(false);
  ASSERT_TRUE(SceneManagerLike::IsApplicationOut());
  EXPECT_EQ(SceneManagerLike::InstanceIfLive(), nullptr) << "none for a clean-up while quitting";
  // The old runtime has to be gone before the next is built. Assigning directly would construct
  // the new one while the old one is still alive.
  runtime_.reset();
  runtime_ = std::make_unique<engine::Runtime>(Options());
  EXPECT_FALSE(SceneManagerLike::IsApplicationOut());
  SceneManagerLike* made = SceneManagerLike::Instance();
  EXPECT_EQ(ObjectsNamed("[SceneManagerLike]"), 1);
  EXPECT_EQ(SceneManagerLike::Instance(), made);
}

}  // namespace
}  // namespace core_test
