/*
 * Builds a three-bone puppet and checks that its bodies hold still, fall joined, come apart and
 * recover as the puppet's mode, its joints or its bones change. Rig assembles the hierarchy and
 * fills the fixture's bone pointers, so a test calls it before touching any bone. Each test then
 * switches modes or breaks a joint, steps the runtime, and compares positions with the authored
 * pose or with a distance measured earlier.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsClasses.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ragdoll/CharacterJoint.h"
#include "engine/ragdoll/HingeJoint.h"
#include "engine/ragdoll/PuppetMaster.h"
#include "engine/ragdoll/RagdollClasses.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

class RagdollTest : public test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterCoreClasses();
    RegisterPhysicsClasses();
    RegisterRagdollClasses();
    RuntimeTest::SetUp();
  }

  // A bone: a box body at `local` under `parent`.
  static Rigidbody* Bone(GameObject* parent, const std::string& name, Vec3 local, Vec3 size) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent->transform());
    // Set after parenting, so `local` is read in the parent's space.
    go->transform()->SetLocalPosition(local);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go->AddComponent<Rigidbody>();
  }

  // A torso with a head on a cone-twist neck and an arm on a hinge, under a puppet controller.
  PuppetMaster* Rig(Vec3 at) {
    GameObject* root = GameObject::Create("Puppet");
    // The root stays inactive until bones, joints and puppet are in place, so the joints go active
    // with their connected body, anchor and axis already set.
    root->SetActive(false);
    root->transform()->SetPosition(at);
    torso_ = Bone(root, "Torso", {0, 1.5f, 0}, {1, 1, 0.5f});
    head_ = Bone(root, "Head", {0, 2.35f, 0}, {0.5f, 0.5f, 0.5f});
    arm_ = Bone(root, "Arm", {0.85f, 1.5f, 0}, {0.6f, 0.25f, 0.25f});
    auto* neck = head_->gameObject()->AddComponent<CharacterJoint>();
    neck->connectedBody = torso_;
    // Anchors are in the bone's own space: 2.35 - 0.25 = 2.1, the underside of the head, 0.1 above
    // the torso's top.
    neck->anchor = {0, -0.25f, 0};
    neck->axis = {0, 1, 0};
    auto* shoulder = arm_->gameObject()->AddComponent<HingeJoint>();
    shoulder->connectedBody = torso_;
    // 0.85 - 0.35 = 0.5, the torso's side face; the arm itself begins at 0.55.
    shoulder->anchor = {-0.35f, 0, 0};
    shoulder->axis = {0, 0, 1};
    auto* puppet = root->AddComponent<PuppetMaster>();
    root->SetActive(true);
    return puppet;
  }

  // Measured between centres, so moving or turning the whole rig leaves it unchanged. Both joined
  // pairs start at 0.85.
  static float Gap(const Rigidbody* a, const Rigidbody* b) {
    return glm::length(a->transform()->position() - b->transform()->position());
  }

  // Set by Rig and null before it; the scene owns the bodies.
  Rigidbody* torso_ = nullptr;
  Rigidbody* head_ = nullptr;
  Rigidbody* arm_ = nullptr;
};

TEST_F(RagdollTest, DisabledRigHoldsTheAuthoredPose) {
  PuppetMaster* puppet = Rig({0, 0, 0});
  EXPECT_EQ(puppet->mode(), PuppetMaster::Mode::Disabled);
  ASSERT_EQ(puppet->bones().size(), 3u);
  Step(60);
  EXPECT_EQ(torso_->transform()->position(), (Vec3{0, 1.5f, 0})) << "kinematic: no fall";
  EXPECT_TRUE(head_->isKinematic());
  EXPECT_FALSE(head_->useGravity());
}

TEST_F(RagdollTest, ActiveDeadRigFallsInOnePiece) {
  PuppetMaster* puppet = Rig({0, 3, 0});
  GameObject* ground = GameObject::Create("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
  Step(2);
  // Taken while the bones are still kinematic, as the baseline for the checks after the fall.
  const float neck = Gap(head_, torso_);
  const float shoulder = Gap(arm_, torso_);
  puppet->SetMode(PuppetMaster::Mode::Active);
  puppet->SetState(PuppetMaster::State::Dead);
  // No step lies between, so both setters must reach the bodies at once.
  EXPECT_FALSE(torso_->isKinematic());
  EXPECT_EQ(torso_->angularDrag(), PuppetMaster::kDeadAngularDrag);
  Step(30);
  // The torso starts at 3 + 1.5 = 4.5.
  EXPECT_LT(torso_->transform()->position().y, 4.0f) << "falls under gravity";
  EXPECT_TRUE(head_->GetComponent<CharacterJoint>()->IsConnected());
  EXPECT_TRUE(arm_->GetComponent<HingeJoint>()->IsConnected());
  Step(150);
  EXPECT_LT(torso_->transform()->position().y, 1.0f) << "lies on the ground";
  EXPECT_NEAR(Gap(head_, torso_), neck, 0.1f) << "the neck holds the head on";
  EXPECT_NEAR(Gap(arm_, torso_), shoulder, 0.1f) << "the hinge holds the arm on";
}

TEST_F(RagdollTest, UnjoinedBonesFallApartAndDisablingRestoresThePose) {
  PuppetMaster* puppet = Rig({0, 3, 0});
  head_->GetComponent<CharacterJoint>()->SetEnabled(false);
  Step(2);
  EXPECT_FALSE(head_->GetComponent<CharacterJoint>()->IsConnected());
  // Goes before the push, since a force does not move a kinematic body.
  puppet->SetMode(PuppetMaster::Mode::Active);
  // A sideways push on the loose head only.
  head_->AddForce({300, 0, 0}, ForceMode::Force);
  Step(30);
  EXPECT_GT(Gap(head_, torso_), 1.5f) << "nothing holds it";
  puppet->SetMode(PuppetMaster::Mode::Disabled);
  Step(1);
  // Compared in local space, where the authored pose does not depend on the root's height.
  EXPECT_EQ(head_->transform()->localPosition(), (Vec3{0, 2.35f, 0}));
  EXPECT_TRUE(head_->isKinematic());
}

TEST_F(RagdollTest, DestroyingABoneDropsItsJoint) {
  PuppetMaster* puppet = Rig({0, 3, 0});
  puppet->SetMode(PuppetMaster::Mode::Active);
  Step(5);
  // torso_ dangles from here on, so only the other bones may be read.
  Object::DestroyImmediate(torso_->gameObject());
  Step(30);  // the head and the arm fall on alone
  EXPECT_FALSE(head_->GetComponent<CharacterJoint>()->IsConnected());
  // The head started at 3 + 2.35 = 5.35.
  EXPECT_LT(head_->transform()->position().y, 5.0f);
}

}  // namespace
}  // namespace engine
