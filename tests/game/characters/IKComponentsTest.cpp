// The IK components on the demo body: each acts in the animator's IK pass, and only there.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Instantiate.h"
#include "game/characters/HeadIK.h"
#include "game/characters/LimbsIK.h"
#include "game/characters/LimbsIKOffset.h"
#include "tests/game/characters/CharacterWorld.h"

namespace characters_test {
namespace {

using engine::HumanBodyBones;
using engine::Vec3;

// Puts IK components on the demo body and checks where its bones are after a frame. A test takes
// the sleeping body from Body(), adds and fills its components, then calls Wake() and steps, so
// that targets and offsets are in place before the first IK pass. Both helpers share body_, so
// Body() has to be called before Wake(). Bones are read back only after a step, because the pose
// is made during the frame.
class IKComponentsTest : public CharacterWorld {
protected:
  // The demo body at the origin, inactive until `Wake()` so components can be set up first.
  engine::Animator* Body() {
    body_ = engine::Instantiate(engine::Resources::LoadTemplate("Demo/Characters/Body"));
    body_->SetActive(false);
    return body_->GetComponent<engine::Animator>();
  }
  void Wake() { body_->SetActive(true); }
  static engine::Transform* Point(Vec3 at) {
    engine::Transform* t = engine::GameObject::Create("Point")->transform();
    t->SetPosition(at);
    return t;
  }
  engine::GameObject* body_ = nullptr;
};

TEST_F(IKComponentsTest, HeadIKLooksAtItsPoint) {
  engine::Animator* animator = Body();
  auto* head = body_->AddComponent<HeadIK>();
  head->headLookPoint = Point({4, 1.7f, 0});
  Wake();
  Step();
  const Vec3 forward = animator->GetBoneTransform(HumanBodyBones::Head)->forward();
  // The dot product of two unit vectors is 1 only when they point the same way. The wanted
  // direction is measured from the head's posed position, not from the body's origin.
  EXPECT_NEAR(glm::dot(forward,
                       glm::normalize(Vec3(4, 1.7f, 0) - animator->GetBoneTransform(HumanBodyBones::Head)->position())),
              1.0f, 1e-4f);
}

TEST_F(IKComponentsTest, LimbsIKPinsTheHandToItsTarget) {
  engine::Animator* animator = Body();
  auto* limb = body_->AddComponent<LimbsIK>();
  limb->goal = engine::AvatarIKGoal::RightHand;
  limb->targetPoint = Point({0.4f, 1.4f, 0.3f});
  Wake();
  Step();
  EXPECT_LT(glm::length(animator->GetBoneTransform(HumanBodyBones::RightHand)->position() - Vec3(0.4f, 1.4f, 0.3f)),
            2e-3f);
  // Moves the target after the hand has already settled on it; a position cached on waking would
  // leave the hand behind.
  limb->targetPoint->SetPosition({0.3f, 1.2f, 0.2f});
  Step();
  EXPECT_LT(glm::length(animator->GetBoneTransform(HumanBodyBones::RightHand)->position() - Vec3(0.3f, 1.2f, 0.2f)),
            2e-3f)
      << "the target is followed each frame";
}

TEST_F(IKComponentsTest, LimbsIKOffsetMovesTheLimbEndByTheBoneOffsetEveryFrameAlike) {
  engine::Animator* animator = Body();
  engine::Transform* hand = animator->GetBoneTransform(HumanBodyBones::LeftHand);
  // Read while the body still sleeps, so it is the hand's place without any offset and the base
  // for the expected result.
  const Vec3 rest = hand->position();
  auto* offset = body_->AddComponent<LimbsIKOffset>();
  offset->bone = HumanBodyBones::LeftHand;
  offset->goal = engine::AvatarIKGoal::LeftHand;
  offset->bonePositionOffset = {0, 0.2f, 0.2f};
  offset->boneRotationOffset = {0, 0, 30};
  Wake();
  Step();
  const Vec3 first = hand->position();
  EXPECT_LT(glm::length(first - (rest + Vec3(0, 0.2f, 0.2f))), 2e-3f);
  // An offset added to the previous frame's result would carry the hand about 0.28 units further
  // each frame, far beyond the tolerance.
  Step(5);
  EXPECT_LT(glm::length(hand->position() - first), 1e-4f) << "the offset does not pile up";
  EXPECT_NEAR(hand->localEulerAngles().z, 30.0f, 0.5f);
}

TEST_F(IKComponentsTest, WithoutAnIKLayerTheComponentsDoNothing) {
  engine::AnimatorController controller;
  controller.SetName("NoIK");
  // The layer keeps its default settings and nothing here switches on an IK pass for it.
  controller.layers.resize(1);
  controller.layers[0].name = "Base";
  controller.layers[0].states.resize(1);
  controller.layers[0].states[0].name = "Idle";
  engine::Animator* animator = Body();
  animator->SetRuntimeAnimatorController(&controller);
  auto* limb = body_->AddComponent<LimbsIK>();
  limb->goal = engine::AvatarIKGoal::RightHand;
  limb->targetPoint = Point({0.4f, 1.4f, 0.3f});
  engine::Transform* hand = animator->GetBoneTransform(HumanBodyBones::RightHand);
  const Vec3 rest = hand->position();
  Wake();
  Step(3);
  // The limb has a goal and a target, so only the absent IK pass holds it back. The state has no
  // motion either, which is why exact equality can be asked for.
  EXPECT_EQ(hand->position(), rest);
}

}  // namespace
}  // namespace characters_test
