/*
 * Builds a five-object hierarchy before each test and checks which components the lookup calls
 * return and in which order. Every object below the root carries a Turret with its own damage
 * number, so a list of damages shows both what was found and the order of the walk. The root has
 * an Aim and no Turret, which lets upward lookups for either type be told apart. Tests read this
 * shared tree through the fixture's pointers, and some change it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/core/TestComponents.h"

namespace engine::test {
namespace {

// root (Aim)
//   arm (Turret damage 2)
//     hand (Turret damage 3)
//   hidden, inactive (Turret damage 4)
//     deep (Turret damage 5)
class ComponentLookupTest : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    root_ = GameObject::Create("root");
    rootAim_ = root_->AddComponent<Aim>();
    arm_ = Child("arm", root_, 2);
    hand_ = Child("hand", arm_, 3);
    hidden_ = Child("hidden", root_, 4);
    deep_ = Child("deep", hidden_, 5);
    // Switched off only after deep is attached, so deep keeps its own active flag and is inactive
    // through its parent alone.
    hidden_->SetActive(false);
  }

  static GameObject* Child(const char* name, GameObject* parent, int damage) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    go->AddComponent<Turret>()->damage = damage;
    return go;
  }

  // T may be an interface without a damage field, hence the cast back to Turret. Each found
  // component must really be a Turret: a failed cast gives null, which is dereferenced here.
  template <class T> static std::vector<int> Damages(const std::vector<T*>& found) {
    std::vector<int> out;
    for (T* t : found) out.push_back(dynamic_cast<Turret*>(t)->damage);
    return out;
  }

  GameObject* root_ = nullptr;
  Aim* rootAim_ = nullptr;
  GameObject* arm_ = nullptr;
  GameObject* hand_ = nullptr;
  GameObject* hidden_ = nullptr;
  GameObject* deep_ = nullptr;
};

TEST_F(ComponentLookupTest, OnTheObjectItself) {
  EXPECT_EQ(root_->GetComponent<Aim>(), rootAim_);
  EXPECT_EQ(root_->GetComponent<Turret>(), nullptr);
  EXPECT_EQ(arm_->GetComponent<Transform>(), arm_->transform());
  EXPECT_EQ(arm_->GetComponent<Component>(), arm_->transform()) << "the transform comes first";
  EXPECT_EQ(hand_->GetComponent<Turret>()->GetComponent<Turret>(), hand_->GetComponent<Turret>());
  // The second Turret goes on the same object, and the list keeps the order of adding: 3, then 30.
  hand_->AddComponent<Turret>()->damage = 30;
  EXPECT_EQ(Damages(hand_->GetComponents<Turret>()), (std::vector<int>{3, 30}));
}

TEST_F(ComponentLookupTest, InChildrenDepthFirstSkippingInactiveUnlessAsked) {
  EXPECT_EQ(root_->GetComponentInChildren<Turret>()->damage, 2);
  EXPECT_EQ(Damages(root_->GetComponentsInChildren<Turret>()), (std::vector<int>{2, 3}));
  EXPECT_EQ(Damages(root_->GetComponentsInChildren<Turret>(true)), (std::vector<int>{2, 3, 4, 5}));
  // The starting object gets no exception: hidden is inactive, so even its own Turret is passed
  // over without the flag.
  EXPECT_EQ(hidden_->GetComponentInChildren<Turret>(), nullptr);
  EXPECT_EQ(hidden_->GetComponentInChildren<Turret>(true)->damage, 4);
  EXPECT_EQ(deep_->GetComponent<Turret>()->GetComponentInChildren<Turret>(true)->damage, 5);
}

TEST_F(ComponentLookupTest, InParentsFromTheObjectUpToTheRoot) {
  EXPECT_EQ(hand_->GetComponentInParent<Turret>()->damage, 3);
  EXPECT_EQ(hand_->GetComponentInParent<Aim>(), rootAim_);
  EXPECT_EQ(Damages(hand_->GetComponentsInParent<Turret>()), (std::vector<int>{3, 2}));
  // Both deep and hidden are inactive and the active root has no Turret, so the walk finds
  // nothing.
  EXPECT_EQ(deep_->GetComponentInParent<Turret>(), nullptr);
  EXPECT_EQ(deep_->GetComponentInParent<Turret>(true)->damage, 5);
  EXPECT_EQ(Damages(deep_->GetComponentsInParent<Turret>(true)), (std::vector<int>{5, 4}));
  EXPECT_EQ(deep_->GetComponentInParent<Aim>(true), rootAim_);
}

TEST_F(ComponentLookupTest, ByInterface) {
  IDamageable* first = root_->GetComponentInChildren<IDamageable>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Health(), 20);
  EXPECT_EQ(root_->GetComponent<IDamageable>(), nullptr);
  EXPECT_EQ(Damages(root_->GetComponentsInChildren<IDamageable>(true)), (std::vector<int>{2, 3, 4, 5}));
  EXPECT_EQ(Damages(hand_->GetComponentsInParent<IDamageable>()), (std::vector<int>{3, 2}));
}

TEST_F(ComponentLookupTest, FollowsActivationAndDestruction) {
  hidden_->SetActive(true);
  EXPECT_EQ(Damages(root_->GetComponentsInChildren<Turret>()), (std::vector<int>{2, 3, 4, 5}));
  // Hand goes together with arm, which leaves hidden's Turret, 4, as the first match.
  Object::DestroyImmediate(arm_);
  EXPECT_EQ(root_->GetComponentInChildren<Turret>()->damage, 4);
  // Only the component goes here; the object deep stays, and the list shrinks from 4, 5 to 4.
  Object::DestroyImmediate(deep_->GetComponent<Turret>());
  EXPECT_EQ(Damages(root_->GetComponentsInChildren<Turret>()), (std::vector<int>{4}));
}

}  // namespace
}  // namespace engine::test
