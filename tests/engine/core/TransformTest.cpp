/*
 * Checks how a transform's world and local values follow from each other, and how parenting,
 * sibling order and path look-ups behave. Several tests hang a child under one fixed parent that
 * is moved, turned and doubled in size, so a local point is first scaled, then turned, then moved.
 * The expected numbers are worked out by hand from that parent, and changing it changes the
 * results in all those tests. Positions and angles are compared with a tolerance, since turning
 * leaves rounding errors, while names, parents and counts are compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine::test {
namespace {

class TransformTest : public CoreTest {
protected:
  Transform* Make(const std::string& name, Transform* parent = nullptr) {
    Transform* t = GameObject::Create(name)->transform();
    // False keeps the local values, so the new object sits relative to its parent instead of
    // holding its place in the world.
    if (parent) t->SetParent(parent, false);
    return t;
  }
  // A parent turned a quarter about +y, doubled in size, away from the origin.
  Transform* TurnedParent() {
    Transform* p = Make("parent");
    p->SetPosition({1, 2, 3});
    p->SetEulerAngles({0, 90, 0});
    // The same factor on all three axes, so a child's world scale stays a plain product however
    // the child is turned.
    p->SetLocalScale(Vec3(2.0f));
    return p;
  }
  static std::vector<std::string> Names(const std::vector<Transform*>& list) {
    std::vector<std::string> names;
    for (Transform* t : list) names.push_back(t->name());
    return names;
  }
};

TEST_F(TransformTest, WorldValuesComeThroughTheParents) {
  Transform* child = Make("child", TurnedParent());
  child->SetLocalPosition({1, 0, 0});
  child->SetLocalEulerAngles({0, 10, 0});
  // +x turned a quarter about +y points to -z, and the parent's scale doubles it.
  EXPECT_TRUE(VecNear(child->position(), {1, 2, 1}));
  // Both turns are about +y, so they add up: 90 + 10 = 100.
  EXPECT_TRUE(EulerNear(child->eulerAngles(), {0, 100, 0}));
  EXPECT_TRUE(VecNear(child->lossyScale(), Vec3(2.0f)));
  EXPECT_TRUE(
      VecNear(child->forward(), Normalized({std::sin(glm::radians(100.0f)), 0, std::cos(glm::radians(100.0f))})));
}

// Setting world values under a parent has to undo the parent's move, turn and scale. From (-4, 7,
// 0.5), taking off (1, 2, 3) leaves (-5, 5, -2.5); turning back makes it (2.5, 5, -5); halving
// gives the local (1.25, 2.5, -2.5).
TEST_F(TransformTest, SettingWorldValuesRoundTripsThroughLocal) {
  Transform* child = Make("child", TurnedParent());
  const Vec3 position{-4, 7, 0.5f};
  const Quat rotation = EulerToQuat({20, 200, 30});
  child->SetPositionAndRotation(position, rotation);
  EXPECT_TRUE(VecNear(child->position(), position));
  EXPECT_TRUE(SameRotation(child->rotation(), rotation));
  EXPECT_TRUE(VecNear(child->localPosition(), {1.25f, 2.5f, -2.5f}));
}

TEST_F(TransformTest, ReparentKeepingWorldValuesChangesTheLocalOnes) {
  Transform* child = Make("child");
  child->SetPosition({5, 0, 0});
  child->SetEulerAngles({0, 45, 0});
  child->SetLocalScale(Vec3(4.0f));
  Transform* parent = TurnedParent();

  // With true the world values stay, so the local ones absorb the parent: the turn becomes 45 - 90
  // = -45, read back as 315, and the scale 4 / 2 = 2.
  child->SetParent(parent, true);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_TRUE(VecNear(child->position(), {5, 0, 0}));
  EXPECT_TRUE(EulerNear(child->eulerAngles(), {0, 45, 0}));
  EXPECT_TRUE(VecNear(child->lossyScale(), Vec3(4.0f)));
  EXPECT_TRUE(EulerNear(child->localEulerAngles(), {0, 315, 0}));
  EXPECT_TRUE(VecNear(child->localScale(), Vec3(2.0f)));

  // Leaving the parent makes world and local values the same again, so the local scale returns
  // from 2 to 4.
  child->SetParent(nullptr, true);
  EXPECT_TRUE(VecNear(child->localPosition(), {5, 0, 0}));
  EXPECT_TRUE(VecNear(child->localScale(), Vec3(4.0f)));
}

TEST_F(TransformTest, ReparentKeepingLocalValuesMovesTheObject) {
  Transform* child = Make("child");
  child->SetPosition({1, 0, 0});
  Transform* parent = TurnedParent();
  // The local (1, 0, 0) now counts from the parent: doubled to (2, 0, 0), turned to (0, 0, -2),
  // moved to (1, 2, 1).
  child->SetParent(parent, false);
  EXPECT_TRUE(VecNear(child->localPosition(), {1, 0, 0}));
  EXPECT_TRUE(VecNear(child->position(), {1, 2, 1}));
}

// A loop in the hierarchy would leave walks up to the root without an end. Each refused call logs
// one error and leaves the parent as it was.
TEST_F(TransformTest, ParentingToItselfOrADescendantIsRefused) {
  Transform* root = Make("root");
  Transform* child = Make("child", root);
  Transform* grandchild = Make("grandchild", child);
  root->SetParent(grandchild);
  root->SetParent(root);
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(grandchild->root(), root);
  EXPECT_EQ(ErrorCount(), 2);
}

struct EulerCase {
  Vec3 set;
  Vec3 readBack;
};

// Angles are brought into the half-open range 0 to 360, each axis by whole turns: -30 reads back
// as 330, 370 as 10, and 725 as 5 after two turns are taken off.
TEST_F(TransformTest, EulerAnglesReadBackBetweenZeroAnd360) {
  const EulerCase cases[] = {
      {{10, 20, 30}, {10, 20, 30}}, {{-30, -45, -10}, {330, 315, 350}}, {{0, 370, 0}, {0, 10, 0}},
      {{0, -720, 0}, {0, 0, 0}},    {{45, 180, 0}, {45, 180, 0}},       {{0, 0, 725}, {0, 0, 5}},
  };
  Transform* t = Make("t");
  for (const EulerCase& c : cases) {
    t->SetLocalEulerAngles(c.set);
    const Vec3 e = t->localEulerAngles();
    EXPECT_TRUE(EulerNear(e, c.readBack)) << "set " << c.set.x << ", " << c.set.y << ", " << c.set.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(e[i], 0.0f);
      EXPECT_LT(e[i], 360.0f);
    }
  }
}

// The eye hangs under the turned parent, so LookAt must produce a world rotation and not a local
// one: the yaw comes out as 45, without the parent's 90 added.
TEST_F(TransformTest, LookAtTurnsForwardToTheTargetWithUpKeptUp) {
  Transform* eye = Make("eye", TurnedParent());
  eye->SetPosition({0, 0, 0});
  Transform* target = Make("target");
  target->SetPosition({10, 0, 10});
  eye->LookAt(target);
  EXPECT_TRUE(VecNear(eye->forward(), Normalized({1, 0, 1})));
  EXPECT_TRUE(VecNear(eye->up(), kVecUp));
  EXPECT_TRUE(EulerNear(eye->eulerAngles(), {0, 45, 0}));

  // The target is as far below as it is ahead, and looking down is a positive pitch, hence 45
  // about x.
  eye->LookAt(Vec3{0, -5, 5});
  EXPECT_TRUE(EulerNear(eye->eulerAngles(), {45, 0, 0}));
  const Quat before = eye->rotation();
  eye->LookAt(eye->position());  // no direction: unchanged
  EXPECT_TRUE(SameRotation(eye->rotation(), before));
}

TEST_F(TransformTest, PointDirectionAndVectorTransformsInvertEachOther) {
  Transform* t = Make("t", TurnedParent());
  t->SetLocalPosition({0, 1, 0});
  t->SetLocalEulerAngles({30, 0, 0});
  const Vec3 p{0.5f, -2, 3};
  EXPECT_TRUE(VecNear(t->InverseTransformPoint(t->TransformPoint(p)), p));
  EXPECT_TRUE(VecNear(t->InverseTransformDirection(t->TransformDirection(p)), p));
  EXPECT_TRUE(VecNear(t->InverseTransformVector(t->TransformVector(p)), p));
  EXPECT_TRUE(VecNear(t->TransformPoint({0, 0, 0}), t->position()));
  EXPECT_TRUE(VecNear(t->TransformDirection(kVecForward), t->forward()));
  // Directions ignore scale, vectors do not.
  EXPECT_NEAR(glm::length(t->TransformDirection(p)), glm::length(p), 1e-4f);
  // The factor 2 is the parent's scale; t has none of its own.
  EXPECT_NEAR(glm::length(t->TransformVector(p)), 2.0f * glm::length(p), 1e-4f);
}

TEST_F(TransformTest, TranslateAndRotateInSelfOrWorldSpace) {
  Transform* t = Make("t");
  t->SetEulerAngles({0, 90, 0});
  // Without a space argument the move follows the object's own axes, and after the quarter turn
  // its +z is the world's +x.
  t->Translate({0, 0, 1});
  EXPECT_TRUE(VecNear(t->position(), {1, 0, 0}));
  t->Translate({0, 0, 1}, Space::World);
  EXPECT_TRUE(VecNear(t->position(), {1, 0, 1}));

  t->Rotate({90, 0, 0});  // about its own right axis, which points to -z
  EXPECT_TRUE(VecNear(t->forward(), {0, -1, 0}));
  t->SetEulerAngles({0, 90, 0});
  // Forward already lies along the world's x axis, so this turn leaves it alone and carries up
  // from +y to +z.
  t->Rotate({90, 0, 0}, Space::World);
  EXPECT_TRUE(VecNear(t->forward(), {1, 0, 0}));
  EXPECT_TRUE(VecNear(t->up(), {0, 0, 1}));
}

// Two look-ups with different rules. Transform::Find walks down from its own transform, gives that
// transform for an empty path and also enters inactive children. GameObject::Find skips whatever
// is under an inactive object, finds a bare name at any depth, and matches a path with slashes
// from a root, with or without a leading slash.
TEST_F(TransformTest, FindFollowsSlashPathsThroughActiveObjects) {
  Transform* root = Make("Root");
  Transform* body = Make("Body", root);
  Transform* gun = Make("Gun", body);
  Transform* hidden = Make("Hidden", root);
  Make("Inside", hidden);
  hidden->gameObject()->SetActive(false);

  EXPECT_EQ(root->Find("Body/Gun"), gun);
  EXPECT_EQ(root->Find(""), root);
  EXPECT_EQ(root->Find("Body/Nope"), nullptr);
  EXPECT_NE(root->Find("Hidden/Inside"), nullptr) << "a transform path sees inactive children";

  EXPECT_EQ(GameObject::Find("Root/Body/Gun"), gun->gameObject());
  EXPECT_EQ(GameObject::Find("/Root/Body"), body->gameObject());
  EXPECT_EQ(GameObject::Find("Gun"), gun->gameObject());
  EXPECT_EQ(GameObject::Find("Root/Hidden/Inside"), nullptr);
  EXPECT_EQ(GameObject::Find("Inside"), nullptr);
  EXPECT_EQ(GameObject::Find("Body/Gun"), nullptr) << "a path starts at a root";
  EXPECT_EQ(gun->HierarchyPath(), "Root/Body/Gun");
}

// Moving a child shifts the others without changing their relative order. An index past the end is
// clamped, so 99 puts c last, at 2, while GetChild outside the range gives null.
TEST_F(TransformTest, SiblingOrderCanBeChanged) {
  Transform* root = Make("root");
  Transform* a = Make("a", root);
  Make("b", root);
  Transform* c = Make("c", root);
  c->SetSiblingIndex(0);
  EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"c", "a", "b"}));
  a->SetAsLastSibling();
  EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"c", "b", "a"}));
  a->SetAsFirstSibling();
  EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"a", "c", "b"}));
  c->SetSiblingIndex(99);
  EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(c->GetSiblingIndex(), 2);
  EXPECT_EQ(root->GetChild(1)->name(), "b");
  EXPECT_EQ(root->GetChild(3), nullptr);

  Transform* other = Make("other");
  // Roots are ordered like children: "root" was made first and holds index 0.
  EXPECT_EQ(other->GetSiblingIndex(), 1);
  other->SetAsFirstSibling();
  EXPECT_EQ(Names(runtime_->world().roots()), (std::vector<std::string>{"other", "root"}));
}

TEST_F(TransformTest, DetachChildrenMakesThemRootsWhereTheyStand) {
  Transform* parent = TurnedParent();
  Transform* child = Make("child", parent);
  child->SetLocalPosition({1, 0, 0});
  parent->DetachChildren();
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_TRUE(VecNear(child->position(), {1, 2, 1}));
  // The former parent and the detached child are now the world's two roots.
  EXPECT_EQ(runtime_->world().roots().size(), 2u);
}

}  // namespace
}  // namespace engine::test
