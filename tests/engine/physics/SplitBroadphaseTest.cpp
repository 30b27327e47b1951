// Objects on layers that never meet their own kind sit apart in the broad phase: they must still
// meet everything else, be found by queries, and leave no pairs behind when they go.
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine::test {
namespace {

constexpr int kLoner = 20;  // a layer that ignores itself, as shed cubes do

class SplitBroadphaseTest : public PhysicsTest {
protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics::IgnoreLayerCollision(kLoner, kLoner);
  }
  void TearDown() override {
    Physics::IgnoreLayerCollision(kLoner, kLoner, false);
    PhysicsTest::TearDown();
  }
};

TEST_F(SplitBroadphaseTest, LonersPassThroughEachOtherAndLandOnEverythingElse) {
  Ground();
  // A column of overlapping loners, and one ordinary box among them.
  Rigidbody* low = DynamicBox("Low", {0, 1, 0}, kLoner);
  Rigidbody* high = DynamicBox("High", {0, 1.5f, 0}, kLoner);
  Rigidbody* plain = DynamicBox("Plain", {3, 1, 0});
  Rigidbody* onPlain = DynamicBox("OnPlain", {3, 3, 0}, kLoner);
  StepPhysics(100);
  EXPECT_NEAR(low->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(high->transform()->position().y, 0.5f, 0.05f);  // sank into Low: they never meet
  EXPECT_NEAR(plain->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(onPlain->transform()->position().y, 1.5f, 0.05f);  // rests on the ordinary box
}

TEST_F(SplitBroadphaseTest, TriggersSenseLonersComingAndGoing) {
  GameObject* gate = Trigger("Gate", {0, 0, 0});
  Listen(gate, "gate");
  GameObject* loner = Box("Loner", {-3, 0, 0}, kVecOne, kLoner);
  loner->AddComponent<Rigidbody>()->SetIsKinematic(true);
  StepPhysics(2);
  loner->transform()->SetPosition({0, 0, 0});
  StepPhysics(2);
  loner->transform()->SetPosition({5, 0, 0});
  StepPhysics(2);
  EXPECT_EQ(journal_, (Journal{"gate.OnTriggerEnter(Loner)", "gate.OnTriggerExit(Loner)"}));
}

TEST_F(SplitBroadphaseTest, LonersUnderAMovingParentFallAndLandWhereTheyAre) {
  // Moving the parent moves the loners' bodies at the sync, which brings their boxes up to date
  // there; the step then leaves them be, and must not once they fall on their own again.
  GameObject* ground = Ground();
  Listen(ground, "ground");
  GameObject* swing = GameObject::Create("Swing");
  Rigidbody* early = DynamicBox("Early", {0, 2, 0}, kLoner);  // lands while the swing moves
  Rigidbody* late = DynamicBox("Late", {3, 6, 0}, kLoner);    // lands after it stops
  early->transform()->SetParent(swing->transform());
  late->transform()->SetParent(swing->transform());
  for (int i = 1; i <= 40; ++i) {
    swing->transform()->SetPosition({0.01f * static_cast<float>(i), 0, 0});
    Step();
  }
  StepPhysics(100);
  EXPECT_NEAR(early->transform()->position().y, 0.5f, 0.05f);
  EXPECT_NEAR(late->transform()->position().y, 0.5f, 0.05f);
  EXPECT_EQ(journal_, (Journal{"ground.OnCollisionEnter(Early)", "ground.OnCollisionEnter(Late)"}));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(late->transform()->position() + Vec3(0, 5, 0), kVecDown, hit));
  EXPECT_EQ(hit.collider->name(), "Late");
  EXPECT_NEAR(hit.point.y, 1.0f, 0.05f);
}

TEST_F(SplitBroadphaseTest, QueriesFindLonersAndOthersAlike) {
  Box("Loner", {0, 0, 5}, kVecOne, kLoner);
  Box("Plain", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kVecZero, kVecForward, hit));
  EXPECT_EQ(hit.collider->name(), "Loner");
  EXPECT_EQ(Physics::RaycastAll(kVecZero, kVecForward, 100.0f).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 7.5f}, 3.0f).size(), 2u);
  // A ray from far outside both: the world's box covers the loners too.
  ASSERT_TRUE(Physics::Raycast({0, 0, -1000}, kVecForward, hit));
  EXPECT_EQ(hit.collider->name(), "Loner");
}

TEST_F(SplitBroadphaseTest, RaysOffTheLonersLayerPassThemAndTheNextRaySeesThemAgain) {
  Box("Loner", {0, 0, 5}, kVecOne, kLoner);
  Box("Plain", {0, 0, 10});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kVecZero, kVecForward, hit, 100.0f, 1u));
  EXPECT_EQ(hit.collider->name(), "Plain");
  EXPECT_EQ(Physics::RaycastAll(kVecZero, kVecForward, 100.0f, 1u).size(), 1u);
  ASSERT_TRUE(Physics::Raycast(kVecZero, kVecForward, hit, 100.0f, 1u << kLoner));
  EXPECT_EQ(hit.collider->name(), "Loner");
  ASSERT_TRUE(Physics::Raycast(kVecZero, kVecForward, hit));
  EXPECT_EQ(hit.collider->name(), "Loner");
}

TEST_F(SplitBroadphaseTest, ALonerDestroyedWhileTouchingLeavesNoContactBehind) {
  GameObject* ground = Ground();
  Listen(ground, "ground");
  Rigidbody* loner = DynamicBox("Loner", {0, 0.6f, 0}, kLoner);
  StepPhysics(20);
  Object::DestroyImmediate(loner->gameObject());
  Rigidbody* next = DynamicBox("Next", {0, 0.6f, 0}, kLoner);
  StepPhysics(20);
  EXPECT_EQ(journal_, (Journal{"ground.OnCollisionEnter(Loner)", "ground.OnCollisionEnter(Next)"}));
  EXPECT_NEAR(next->transform()->position().y, 0.5f, 0.05f);
  EXPECT_EQ(ErrorCount(), 0);
}

}  // namespace
}  // namespace engine::test
