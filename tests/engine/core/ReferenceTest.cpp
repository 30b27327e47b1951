/*
 * Checks when references, delegate callbacks and pending destroys notice that an object has gone.
 * Immediate destruction empties references at once, whereas a deferred one leaves them usable
 * until a step ends the frame or, with a delay, until game time reaches it. Tests take references
 * while the objects live, destroy them, step if needed and then look at the references alone,
 * because the raw pointers may be dead by then.
 */
#include <gtest/gtest.h>

#include "engine/base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/core/TestComponents.h"

namespace engine::test {
namespace {

using ReferenceTest = CoreTest;

TEST_F(ReferenceTest, DestroyImmediateEmptiesEveryReferenceAtOnce) {
  GameObject* go = GameObject::Create("victim");
  Turret* turret = go->AddComponent<Turret>();
  const Ref<GameObject> object(go);
  const Ref<Turret> component(turret);
  // The same turret held through its interface; this reference has to empty like the one of the
  // concrete type.
  const Ref<IDamageable> byInterface(turret);
  const Ref<Transform> transform(go->transform());
  ASSERT_EQ(byInterface->Health(), 10);

  Object::DestroyImmediate(go);
  EXPECT_FALSE(object);
  EXPECT_FALSE(component);
  EXPECT_FALSE(byInterface);
  EXPECT_FALSE(transform);
  EXPECT_EQ(component.get(), nullptr);
}

TEST_F(ReferenceTest, CallbacksOwnedByAnObjectStopWhenItIsDestroyedNotWhenItIsMarked) {
  // A member binding finds its owner by itself; a lambda is given one. Both stay live through the
  // frame of a deferred destroy, as references do, and are skipped from the end of that frame.
  GameObject* go = GameObject::Create("subscriber");
  Turret* turret = go->AddComponent<Turret>();
  int calls = 0;
  Delegate<void()> d;
  d += {turret, &Turret::Health};
  d += {turret, [&calls, turret] { calls += turret->Health(); }};
  d += {go, [&calls] { ++calls; }};
  EXPECT_EQ(d.Count(), 3u);
  Object::Destroy(go);
  // The object is only marked so far, so all three callbacks run: the turret's Health adds 10 and
  // the last lambda 1, which makes 11. The member binding's result is dropped and adds nothing.
  d();
  EXPECT_EQ(calls, 11);
  Step();
  EXPECT_EQ(d.Count(), 0u);
  d();  // would read the freed turret
  EXPECT_EQ(calls, 11);
}

TEST_F(ReferenceTest, DeferredDestroyKeepsReferencesUntilTheEndOfTheFrame) {
  GameObject* go = GameObject::Create("victim");
  const Ref<Turret> turret(go->AddComponent<Turret>());
  Object::Destroy(go);
  EXPECT_TRUE(turret);
  // Lookup by name follows the same rule as references: a marked object is found until the frame
  // ends.
  EXPECT_TRUE(GameObject::Find("victim"));
  Step();
  EXPECT_FALSE(turret);
  EXPECT_EQ(GameObject::Find("victim"), nullptr);
}

TEST_F(ReferenceTest, ChildrenGoWithTheirParent) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child");
  GameObject* grandchild = GameObject::Create("grandchild");
  child->transform()->SetParent(parent->transform());
  grandchild->transform()->SetParent(child->transform());
  const Ref<GameObject> childRef(child);
  const Ref<Turret> deep(grandchild->AddComponent<Turret>());
  const Ref<GameObject> bystander(GameObject::Create("bystander"));

  Object::Destroy(parent);
  Step();
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(deep);
  EXPECT_TRUE(bystander);
  // Only the bystander is left as a root, so the descendants were destroyed and not moved up to
  // the top level.
  EXPECT_EQ(runtime_->world().roots().size(), 1u);
}

TEST_F(ReferenceTest, DestroyingAComponentLeavesItsObject) {
  GameObject* go = GameObject::Create("keeper");
  const Ref<Turret> turret(go->AddComponent<Turret>());
  Object::DestroyImmediate(turret.get());
  EXPECT_FALSE(turret);
  EXPECT_EQ(go->GetComponent<Turret>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(ReferenceTest, TransformCannotBeDestroyedOnItsOwn) {
  GameObject* go = GameObject::Create("keeper");
  // The request is refused with one logged error, and the object keeps a working transform.
  Object::DestroyImmediate(go->transform());
  EXPECT_EQ(go->transform()->gameObject(), go);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(log_->Contains("Transform"));
}

TEST_F(ReferenceTest, ReusedSlotDoesNotReviveAnOldReference) {
  GameObject* first = GameObject::Create("first");
  const Ref<GameObject> stale(first);
  // Copied before the destroy, because the object cannot be asked for its handle afterwards.
  const ObjectHandle old = first->handle();
  Object::DestroyImmediate(first);
  // New objects take the freed slots; the stale reference must still read as empty.
  GameObject* second = nullptr;
  for (int i = 0; i < 8; ++i) {
    GameObject* go = GameObject::Create("newcomer");
    // Which newcomer gets the old slot is left open, so several are made and the one with the same
    // index is picked. Its handle must still differ from the old one as a whole.
    if (go->handle().index == old.index) second = go;
  }
  ASSERT_NE(second, nullptr);
  EXPECT_FALSE(stale);
  EXPECT_NE(second->handle(), old);
  EXPECT_TRUE(Ref<GameObject>(second));
}

TEST_F(ReferenceTest, DelayedDestroyWaitsForGameTime) {
  const Ref<GameObject> go(GameObject::Create("fuse"));
  Step();
  Object::Destroy(go.get(), 0.5f);
  const double due = Time::timeAsDouble() + 0.5;
  // The margin is wider than a frame: a step from just under due - 0.02 adds about 0.017 s and
  // still ends before due, so the object must be alive after each one. The two steps after the
  // loop add 0.033 s and pass the due time.
  while (Time::timeAsDouble() < due - 0.02) {
    Step();
    ASSERT_TRUE(go) << "destroyed early at " << Time::timeAsDouble();
  }
  Step(2);
  EXPECT_FALSE(go);
}

TEST_F(ReferenceTest, DelayedDestroyFollowsTheScaledClock) {
  const Ref<GameObject> go(GameObject::Create("fuse"));
  Time::SetTimeScale(0.5f);
  Object::Destroy(go.get(), 0.5f);
  Step(55);  // 0.46 s of game time
  EXPECT_TRUE(go);
  // 65 frames at half speed make about 0.54 s of game time, past the 0.5 s delay.
  Step(10);
  EXPECT_FALSE(go);
}

TEST_F(ReferenceTest, NullAndDefaultReferencesAreEmpty) {
  EXPECT_FALSE(Ref<GameObject>());
  EXPECT_FALSE(Ref<Turret>(nullptr));
  EXPECT_FALSE(Ref<IDamageable>(static_cast<IDamageable*>(nullptr)));
  // Both calls accept null and do nothing, and the error count below shows that neither logs it as
  // a fault.
  Object::Destroy(nullptr);
  Object::DestroyImmediate(nullptr);
  Step();
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace engine::test
