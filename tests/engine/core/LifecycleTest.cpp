/*
 * Checks which lifecycle messages behaviours receive, in which order and how often, as objects are
 * created, switched, reparented and destroyed. Probes append every message to the fixture's one
 * journal; a test steps frames or changes the world, then takes the journal and compares it whole,
 * so an extra or missing message fails as surely as a wrong order. Actions attached to probes make
 * changes in the middle of a pass. The last test drops the journal and counts passes against the
 * clock instead.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/core/Probe.h"

namespace engine::test {
namespace {

// Destroys its own object in Update and then fails, touching nothing of itself after the destroy.
class SelfDestroyThenThrow : public MonoBehaviour {
protected:
  // The destroy frees this component while its own method is still running, so the throw may use
  // no member; its text is a literal for that reason.
  void Update() override {
    Object::DestroyImmediate(gameObject());
    throw std::runtime_error("gone");
  }
};

// Overrides one tick only, and journals it.
class LateOnly : public MonoBehaviour {
public:
  // Only a reference is kept, so the journal must outlive the component.
  explicit LateOnly(Journal& journal) : journal_(journal) {}

protected:
  void LateUpdate() override { journal_.push_back("late.LateUpdate"); }

private:
  Journal& journal_;
};

// Overrides no tick at all.
class Idle : public MonoBehaviour {};

class LifecycleTest : public CoreTest {
protected:
  // A probe on a new active root object named like its label.
  Probe* AddProbe(const std::string& label, GameObject* go = nullptr) {
    // On an active object AddComponent sends Awake and OnEnable before it returns. An action for
    // either message therefore has to be attached while the object is still inactive, or it comes
    // too late.
    if (!go) go = GameObject::Create(label);
    return go->AddComponent<Probe>(journal_, label);
  }
  // The messages since the last call.
  Journal Take() {
    // Swapping empties the journal but leaves the same object in place, which matters because the
    // probes hold references to it.
    Journal taken;
    taken.swap(journal_);
    return taken;
  }

  Journal journal_;
};

TEST_F(LifecycleTest, ActiveObjectAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
  AddProbe("a");
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Update"}));
}

TEST_F(LifecycleTest, UpdatesRunInCreationOrderAfterEveryStart) {
  AddProbe("a");
  AddProbe("b");
  Step();
  EXPECT_EQ(Take(),
            (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivationAndAwakesOnce) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  AddProbe("a", go);
  Step();
  EXPECT_EQ(Take(), Journal{});

  // Awake and OnEnable arrive inside SetActive, without a frame in between. The off and on that
  // follows repeats OnEnable but not Awake, and Start still waits for the next step.
  go->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable"}));
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update"}));
}

TEST_F(LifecycleTest, ParentActivationReachesChildrenUnlessTheyAreOffThemselves) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* on = GameObject::Create("on");
  GameObject* off = GameObject::Create("off");
  on->transform()->SetParent(parent->transform());
  off->transform()->SetParent(parent->transform());
  off->SetActive(false);
  AddProbe("on", on);
  AddProbe("off", off);
  Probe* disabled = AddProbe("disabled", on);
  // The object is active when this probe is added, so it has already been awoken and enabled;
  // switching it off adds the OnDisable at the end of the expected list.
  disabled->SetEnabled(false);
  EXPECT_EQ(Take(), (Journal{"on.Awake", "on.OnEnable", "disabled.Awake", "disabled.OnEnable", "disabled.OnDisable"}));

  parent->SetActive(false);
  // Only one message: the disabled probe has already had its OnDisable, and the one on the off
  // object was never awoken.
  EXPECT_EQ(Take(), (Journal{"on.OnDisable"}));
  EXPECT_FALSE(on->activeInHierarchy());
  EXPECT_TRUE(on->activeSelf());

  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"on.OnEnable"}));
  off->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"off.Awake", "off.OnEnable"}));
}

// What a parent's Awake finds among its children, for each way a hierarchy becomes active: every
// child's active-in-hierarchy flag is set before any message of the hierarchy is sent.
TEST_F(LifecycleTest, AwakeOfAParentSeesItsActiveChildrenAlreadyActive) {
  enum class Way { SetActive, Reparent, BuiltThenActivated };
  for (const Way way : {Way::SetActive, Way::Reparent, Way::BuiltThenActivated}) {
    SCOPED_TRACE(static_cast<int>(way));
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    GameObject* parent = nullptr;
    GameObject *child = nullptr, *grandchild = nullptr, *off = nullptr;
    {
      // Messages wait while a hierarchy is built, as they do for a loaded or copied one.
      std::optional<World::BuildScope> building;
      // The optional holds a build scope for this one way only. It closes at the end of the block
      // and activates nothing by itself, so this way needs the explicit Activate call further
      // down.
      if (way == Way::BuiltThenActivated) building.emplace(*World::Current());
      parent = GameObject::Create("parent");
      if (way == Way::SetActive) parent->SetActive(false);
      if (way == Way::Reparent) parent->transform()->SetParent(holder->transform());
      child = GameObject::Create("child");
      child->transform()->SetParent(parent->transform());
      grandchild = GameObject::Create("grandchild");
      grandchild->transform()->SetParent(child->transform());
      off = GameObject::Create("off");
      off->transform()->SetParent(parent->transform());
      off->SetActive(false);
      for (GameObject* go : {child, grandchild, off}) AddProbe(go->name(), go);
    }
    std::vector<std::string> seen;
    Probe* probe = AddProbe("parent", parent);
    // Attached while the parent is still inactive, so the action is in place when Awake arrives.
    // The lookups leave out inactive objects, so a child whose flag was set late would be absent
    // from the seen list, and the off object must be absent.
    probe->On("Awake", [&] {
      for (Probe* p : probe->GetComponentsInChildren<Probe>()) seen.push_back(p->name());
      EXPECT_EQ(probe->GetComponentInChildren<Probe>(), probe);
      EXPECT_TRUE(grandchild->activeInHierarchy());
      EXPECT_FALSE(off->activeInHierarchy());
    });
    Take();
    if (way == Way::SetActive) parent->SetActive(true);
    if (way == Way::Reparent) parent->transform()->SetParent(nullptr);
    if (way == Way::BuiltThenActivated) World::Current()->Activate(parent);
    EXPECT_EQ(seen, (std::vector<std::string>{"parent", "child", "grandchild"}));
    // The messages keep their order: depth first, each object's components in turn.
    EXPECT_EQ(Take(), (Journal{"parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable", "grandchild.Awake",
                               "grandchild.OnEnable"}));
    // Both need destroying, since the parent is not under the holder by now in any of the three
    // ways. The Take after them keeps their messages out of the next round.
    Object::DestroyImmediate(parent);
    Object::DestroyImmediate(holder);
    Take();
  }
}

TEST_F(LifecycleTest, ChildSwitchedOffByItsParentsAwakeNeverAwakes) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child");
  child->transform()->SetParent(parent->transform());
  AddProbe("child", child);
  // The parent's Awake changes the child after activation has begun, so the walk has to look at
  // the child's state again when it gets there instead of trusting what was active at the start.
  AddProbe("parent", parent)->On("Awake", [child] { child->SetActive(false); });
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"parent.Awake", "parent.OnEnable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The earlier skip cost the child nothing: its first real activation still brings Awake.
  child->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  Probe* a = AddProbe("a");
  Take();
  // The probe was awoken as a root, so moving it under the inactive parent and back only toggles
  // OnDisable and OnEnable, with no second Awake.
  a->transform()->SetParent(hidden->transform());
  EXPECT_EQ(Take(), (Journal{"a.OnDisable"}));
  a->transform()->SetParent(nullptr);
  EXPECT_EQ(Take(), (Journal{"a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourStartsOnlyOnceEnabled) {
  Probe* a = AddProbe("a");
  a->SetEnabled(false);
  // Two whole frames pass with no Start or Update, and the pending Start is kept until the probe
  // is enabled again.
  Step(2);
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
  a->SetEnabled(true);
  Step();
  EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update"}));
  EXPECT_TRUE(a->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DeferredDestroyLetsTheFrameFinishThenDisablesAndDestroys) {
  // The reference empties when the probe is destroyed, so the action does nothing in the second
  // frame instead of following a dead pointer. It is still empty when the action is attached, and
  // is filled before the first step.
  Ref<Probe> b;
  AddProbe("a")->On("Update", [&] {
    if (b) Object::Destroy(b->gameObject());
  });
  b = AddProbe("b");
  Step();
  // The destroy is asked for in a's Update, ahead of b's turn, yet b still gets its Update;
  // OnDisable and OnDestroy follow once the passes are over.
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update",
                             "b.Update", "b.OnDisable", "b.OnDestroy"}));
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Update"}));
}

TEST_F(LifecycleTest, DestroyImmediateDuringAPassSkipsTheVictimsUpdate) {
  Probe* b = nullptr;
  AddProbe("a")->On("Update", [&] {
    if (b) Object::DestroyImmediate(b->gameObject());
    // The raw pointer is dead once the call above returns, so it is cleared by hand to stop a
    // later Update from using it.
    b = nullptr;
  });
  b = AddProbe("b");
  AddProbe("c");
  Take();
  Step();
  // The teardown messages fall inside the update pass, between a and c. Taking b out must not make
  // the pass skip c, the next in line.
  EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "c.Start", "a.Update", "b.OnDisable", "b.OnDestroy", "c.Update"}));
}

TEST_F(LifecycleTest, ComponentsAreTickedEveryFrameForTheTicksTheyOverride) {
  // Idle components ahead of and between the others, some destroyed: the list closes its gaps at
  // the end of the frame and each component keeps its own record of which ticks it has.
  GameObject* first = GameObject::Create("first");
  first->AddComponent<Idle>();
  GameObject::Create("late")->AddComponent<LateOnly>(journal_);
  GameObject* middle = GameObject::Create("middle");
  middle->AddComponent<Idle>();
  AddProbe("probe");
  // This step gets the probe's Start and the first ticks out of the way, so each frame below sends
  // the same two messages.
  Step();
  Take();
  for (int frame = 0; frame < 3; ++frame) {
    // The destroys are deferred, so frame 1 still runs with the old list and frame 2 is the first
    // after the gaps have closed. The late component was created before the probe but reports
    // after it, because the LateUpdate pass follows the whole Update pass.
    if (frame == 1) {
      Object::Destroy(first);
      Object::Destroy(middle);
    }
    Step();
    EXPECT_EQ(Take(), (Journal{"probe.Update", "late.LateUpdate"})) << "frame " << frame;
  }
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateAwakesAtOnceAndStartsNextFrame) {
  bool added = false;
  // The action runs in the first step, whose messages are dropped. The second step then shows the
  // newcomer's Start ahead of all updates, and its Update last, in creation order.
  AddProbe("a")->On("Update", [&] {
    if (!added) AddProbe("late");
    added = true;
  });
  AddProbe("b");
  Step();
  Take();
  Step();
  EXPECT_EQ(Take(), (Journal{"late.Start", "a.Update", "b.Update", "late.Update"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateDoesNotTickInThatPass) {
  bool added = false;
  // The flag limits this to one newcomer, as the action runs on every Update of a.
  AddProbe("a")->On("Update", [&] {
    if (!added) AddProbe("late");
    added = true;
  });
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "late.Awake", "late.OnEnable"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringStartStartsInTheSameFrame) {
  // The start pass has to pick up behaviours added while it runs: the child gets its Start after
  // a's, and then its Update in the same frame.
  AddProbe("a")->On("Start", [&] { AddProbe("child"); });
  Take();
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "child.Awake", "child.OnEnable", "child.Start", "a.Update", "child.Update"}));
}

TEST_F(LifecycleTest, DestroyingAParentDisablesTheWholeSubtreeBeforeAnyDestroy) {
  Probe* parent = AddProbe("parent");
  Probe* child = AddProbe("child");
  Probe* grandchild = AddProbe("grandchild");
  child->transform()->SetParent(parent->transform());
  grandchild->transform()->SetParent(child->transform());
  Take();
  // All three OnDisable messages come before the first OnDestroy, and both rounds run from the
  // parent down, so no handler is disabled after a relative has already been told of its end.
  Object::DestroyImmediate(parent->gameObject());
  EXPECT_EQ(Take(), (Journal{"parent.OnDisable", "child.OnDisable", "grandchild.OnDisable", "parent.OnDestroy",
                             "child.OnDestroy", "grandchild.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingASiblingWhileTheObjectGoesSendsEveryMessageOnce) {
  Probe* first = AddProbe("first");
  GameObject* go = first->gameObject();
  Probe* second = AddProbe("second", go);
  AddProbe("third", go);
  // The second probe is destroyed from inside the first one's OnDisable, while the whole object is
  // already going. The nested call must not send messages of its own in addition: second.OnDestroy
  // keeps its place after first.OnDestroy.
  first->On("OnDisable", [second] { Object::DestroyImmediate(second); });
  Take();
  Object::DestroyImmediate(go);
  EXPECT_EQ(Take(), (Journal{"first.OnDisable", "second.OnDisable", "third.OnDisable", "first.OnDestroy",
                             "second.OnDestroy", "third.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAnAncestorFromOnDestroySendsEveryMessageOnce) {
  Probe* top = AddProbe("top");
  Probe* middle = AddProbe("middle");
  Probe* bottom = AddProbe("bottom");
  middle->transform()->SetParent(top->transform());
  bottom->transform()->SetParent(middle->transform());
  GameObject* topObject = top->gameObject();
  // By now middle and bottom are both being destroyed, and top still contains them. Destroying top
  // adds only top's own two messages and must not go through the other two again.
  bottom->On("OnDestroy", [topObject] { Object::DestroyImmediate(topObject); });
  // Taken before the destroy, as the plain pointers cannot be tested afterwards; all three must
  // read empty.
  const Ref<GameObject> refs[] = {topObject, middle->gameObject(), bottom->gameObject()};
  Take();
  Object::DestroyImmediate(middle->gameObject());
  EXPECT_EQ(Take(), (Journal{"middle.OnDisable", "bottom.OnDisable", "middle.OnDestroy", "bottom.OnDestroy",
                             "top.OnDisable", "top.OnDestroy"}));
  for (const Ref<GameObject>& ref : refs) EXPECT_FALSE(ref);
  Step();
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(LifecycleTest, HandlerThatDestroysItsObjectAndThrowsIsReportedWithoutIt) {
  GameObject::Create("doomed")->AddComponent<SelfDestroyThenThrow>();
  AddProbe("after");
  Take();
  Step();
  EXPECT_EQ(Take(), (Journal{"after.Start", "after.Update"}));
  EXPECT_EQ(ErrorCount(), 1);
  // The object is gone by the time the exception is reported, so the log line has a general phrase
  // where an object's name would stand.
  EXPECT_TRUE(log_->Contains("Update of component on a destroyed object failed: gone"));
}

TEST_F(LifecycleTest, DestroyOnlyReachesComponentsThatWereAwoken) {
  GameObject* never = GameObject::Create("never");
  never->SetActive(false);
  AddProbe("never", never);
  Probe* asleep = AddProbe("asleep");
  // This probe has been awoken and its OnDisable is dropped by the Take below, so the destroy owes
  // it just OnDestroy. The other was added to an inactive object and never awoken, so it gets
  // nothing.
  asleep->gameObject()->SetActive(false);
  Take();
  Object::Destroy(never);
  Object::Destroy(asleep->gameObject());
  Step();
  EXPECT_EQ(Take(), (Journal{"asleep.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  Probe* a = AddProbe("a");
  AddProbe("b", a->gameObject());
  GameObject* go = a->gameObject();
  Step();
  Take();
  // Deferred, so a still has its Update in the coming step before it leaves.
  Object::Destroy(a);
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Update", "b.Update", "a.OnDisable", "a.OnDestroy"}));
  ASSERT_EQ(go->GetComponents<Probe>().size(), 1u);
  Step();
  EXPECT_EQ(Take(), (Journal{"b.Update"}));
}

TEST_F(LifecycleTest, DestroyTwiceSendsTheMessagesOnce) {
  Probe* a = AddProbe("a");
  Take();
  Object::Destroy(a->gameObject());
  // A second request that falls due later, at 0.1 s. Ten frames of 1/60 s make about 0.17 s, so
  // the run goes past that moment and shows that it does nothing once the object is gone.
  Object::Destroy(a->gameObject(), 0.1f);
  Step(10);
  EXPECT_EQ(Take(), (Journal{"a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, SelfDestroyInAwakeLeavesItsSiblingsToWake) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* first = GameObject::Create("first");
  GameObject* second = GameObject::Create("second");
  first->transform()->SetParent(parent->transform());
  second->transform()->SetParent(parent->transform());
  // The first child vanishes from its parent while the parent's children are being activated, and
  // the walk must still reach the second. Having never been enabled, the first gets OnDestroy
  // without an OnDisable.
  AddProbe("first", first)->On("Awake", [first] { Object::DestroyImmediate(first); });
  AddProbe("second", second);
  parent->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"first.Awake", "first.OnDestroy", "second.Awake", "second.OnEnable"}));
  EXPECT_TRUE(second->activeInHierarchy());
}

TEST_F(LifecycleTest, ComponentDestroyingItselfInAwakeLeavesTheNextComponentToWake) {
  GameObject* go = GameObject::Create("go");
  go->SetActive(false);
  Probe* first = AddProbe("first", go);
  // The same case one level down: here the object's component list shrinks during the walk, and
  // the object itself stays.
  first->On("Awake", [first] { Object::DestroyImmediate(first); });
  AddProbe("second", go);
  go->SetActive(true);
  EXPECT_EQ(Take(), (Journal{"first.Awake", "first.OnDestroy", "second.Awake", "second.OnEnable"}));
}

TEST_F(LifecycleTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
  // The probe journals a message before running its action, so a.Update is recorded although the
  // handler throws.
  AddProbe("a")->On("Update", [] { throw std::runtime_error("boom"); });
  AddProbe("b");
  Take();
  Step();
  EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update"}));
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(log_->Contains("Update"));
  EXPECT_TRUE(log_->Contains("'a'"));
  EXPECT_TRUE(log_->Contains("boom"));
}

TEST_F(LifecycleTest, RuntimeShutdownDestroysEverythingLeft) {
  AddProbe("a");
  Take();
  // The journal belongs to the fixture and not to the runtime, so it can still be read after the
  // runtime is gone.
  runtime_.reset();
  EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnDestroy"}));
}

// Counts the fixed and late passes of a run.
class PassCounter : public MonoBehaviour {
public:
  int fixed = 0;
  int late = 0;
  int updates = 0;
  double lastUpdateTime = 0.0;

protected:
  void FixedUpdate() override {
    ++fixed;
    // During the fixed pass deltaTime reads the fixed step of 0.02 s, not the frame's 1/60 s.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
  }
  void Update() override {
    ++updates;
    // In the first Update, updates is 1 and late is still 0; each LateUpdate then catches up
    // before the next frame.
    EXPECT_EQ(late, updates - 1) << "LateUpdate comes after Update";
  }
  void LateUpdate() override { ++late; }
};

TEST_F(LifecycleTest, HeadlessClockAdvancesAFixedDeltaAndFixedStepsEveryFiftiethSecond) {
  PassCounter* counter = GameObject::Create("clock")->AddComponent<PassCounter>();
  // Sixty frames of 1/60 s make one second, which holds 50 steps of 0.02 s. One frame, about 0.017
  // s, is too short for a step, while two reach 0.033 s.
  Step(60);
  EXPECT_EQ(Time::frameCount(), 60);
  EXPECT_NEAR(Time::time(), 1.0, 1e-4);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
  EXPECT_EQ(counter->updates, 60);
  EXPECT_EQ(counter->late, 60);
  // The first fixed step is due in the second frame, after the behaviour's Start.
  EXPECT_EQ(counter->fixed, 50);

  // At half speed the next 60 frames add 0.5 s of game time and so 25 fixed steps, 50 + 25 = 75,
  // while the unscaled clock gains a full second.
  Time::SetTimeScale(0.5f);
  Step(60);
  EXPECT_NEAR(Time::time(), 1.5, 1e-4);
  EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
  EXPECT_EQ(counter->fixed, 75);
}

}  // namespace
}  // namespace engine::test
