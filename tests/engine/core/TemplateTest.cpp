/*
 * Follows object templates from the content folder through loading, caching, copying and
 * unloading. LoadTemplate returns one shared asset that stays outside the world, and Instantiate
 * makes live copies of it whose inner references are redirected to the copy. Most tests use the
 * Turret template, whose fields cover the kinds that loading and copying must handle. Copies of
 * live objects, nested templates and failing look-ups are checked as well.
 */
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/core/TestComponents.h"
#include "tests/engine/math/MathTestUtil.h"

namespace engine::test {
namespace {

// Registration has to come before the first LoadTemplate, because both loading and copying rely on
// the registry to know Turret and Aim.
class TemplateTest : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    RegisterTestComponents();
  }
};

// The expected numbers are those in the template's data and differ from Turret's defaults, for
// instance damage 3 against 1 and range 12.5 against 10, so a field that was skipped shows up.
TEST_F(TemplateTest, LoadsFieldsChildrenAndInternalReferences) {
  GameObject* asset = Resources::LoadTemplate("Turret");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
  EXPECT_EQ(asset->name(), "Turret");
  EXPECT_EQ(asset->tag(), "Enemy");
  EXPECT_EQ(asset->layer(), 8);

  const Turret* turret = asset->GetComponent<Turret>();
  ASSERT_NE(turret, nullptr);
  EXPECT_EQ(turret->damage, 3);
  EXPECT_FLOAT_EQ(turret->range, 12.5f);
  EXPECT_EQ(turret->label, "<color=#FF0000>hot</color>");
  EXPECT_EQ(turret->offset, Vec3(1, 2, 3));
  EXPECT_EQ(turret->tint.ToHex(), "FF8000");
  EXPECT_EQ(turret->spread.count, 3);
  EXPECT_FLOAT_EQ(turret->spread.angle, 15.0f);

  Transform* barrel = asset->transform()->Find("Barrel");
  Transform* muzzle = asset->transform()->Find("Barrel/Muzzle");
  GameObject* shield = asset->transform()->Find("Shield")->gameObject();
  ASSERT_TRUE(barrel && muzzle);
  EXPECT_EQ(turret->muzzle.get(), muzzle);
  EXPECT_EQ(turret->barrel.get(), barrel->gameObject());
  EXPECT_EQ(turret->partner.get(), shield->GetComponent<Turret>());
  // The reference is typed by interface, so it must resolve to the IDamageable side of the
  // shield's Turret.
  EXPECT_EQ(turret->target.get(), shield->GetComponent<IDamageable>());
  ASSERT_EQ(turret->waypoints.size(), 3u);
  EXPECT_EQ(turret->waypoints[0].get(), asset->transform());
  EXPECT_EQ(turret->waypoints[1].get(), muzzle);
  // An empty entry keeps its place in the list, so the indices of its neighbours do not shift.
  EXPECT_EQ(turret->waypoints[2].get(), nullptr);
  EXPECT_EQ(barrel->GetComponent<Aim>()->turret.get(), turret);

  EXPECT_TRUE(VecNear(barrel->localPosition(), {0, 1, 0}));
  EXPECT_TRUE(EulerNear(barrel->localEulerAngles(), {0, 90, 0}));
  EXPECT_TRUE(VecNear(barrel->localScale(), {1, 1, 2}));
  EXPECT_FALSE(shield->activeSelf());
  EXPECT_FALSE(shield->GetComponent<Turret>()->enabled());
}

// Three frames pass and the counters stay at zero, because an asset is not part of the world: Find
// does not see it and it adds no root.
TEST_F(TemplateTest, TemplateIsAnAssetThatGetsNoMessagesAndIsCached) {
  GameObject* asset = Resources::LoadTemplate("Turret");
  ASSERT_NE(asset, nullptr);
  EXPECT_TRUE(asset->IsAsset());
  Step(3);
  EXPECT_EQ(asset->GetComponent<Turret>()->awakes, 0);
  EXPECT_EQ(asset->GetComponent<Turret>()->updates, 0);
  EXPECT_EQ(GameObject::Find("Turret"), nullptr);
  EXPECT_TRUE(runtime_->world().roots().empty());
  // The same pointer comes back, so a change made to the asset would be seen by everyone who loads
  // it later.
  EXPECT_EQ(Resources::LoadTemplate("Turret"), asset);
  // Loading by component type gives the component on the cached template, not a new instance.
  EXPECT_EQ(Resources::Load<Turret>("Turret"), asset->GetComponent<Turret>());
}

// Repeats the loading checks on the copy, but every expected target is looked up under the copy. A
// reference that still pointed into the template would fail here.
TEST_F(TemplateTest, CopyIsNamedAsACloneAndPointsAtItself) {
  GameObject* asset = Resources::LoadTemplate("Turret");
  ASSERT_NE(asset, nullptr);
  GameObject* copy = Instantiate(asset);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name(), "Turret(Clone)");
  EXPECT_FALSE(copy->IsAsset());
  EXPECT_EQ(copy->tag(), "Enemy");
  EXPECT_EQ(copy->layer(), 8);
  EXPECT_EQ(GameObject::Find("Turret(Clone)"), copy);

  Turret* turret = copy->GetComponent<Turret>();
  Transform* muzzle = copy->transform()->Find("Barrel/Muzzle");
  Transform* barrel = copy->transform()->Find("Barrel");
  GameObject* shield = copy->transform()->Find("Shield")->gameObject();
  ASSERT_TRUE(turret && muzzle && barrel);
  EXPECT_EQ(barrel->name(), "Barrel") << "only the root is renamed";
  EXPECT_EQ(turret->damage, 3);
  EXPECT_EQ(turret->spread.count, 3);
  EXPECT_EQ(turret->label, "<color=#FF0000>hot</color>");
  EXPECT_EQ(turret->muzzle.get(), muzzle);
  EXPECT_EQ(turret->barrel.get(), barrel->gameObject());
  EXPECT_EQ(turret->partner.get(), shield->GetComponent<Turret>());
  EXPECT_EQ(turret->target.get(), shield->GetComponent<IDamageable>());
  ASSERT_EQ(turret->waypoints.size(), 3u);
  // The first waypoint is the hierarchy's own root, which must be redirected just like its
  // children.
  EXPECT_EQ(turret->waypoints[0].get(), copy->transform());
  EXPECT_EQ(turret->waypoints[1].get(), muzzle);
  EXPECT_EQ(turret->waypoints[2].get(), nullptr);
  EXPECT_EQ(barrel->GetComponent<Aim>()->turret.get(), turret);
  EXPECT_TRUE(EulerNear(barrel->localEulerAngles(), {0, 90, 0}));

  EXPECT_FALSE(shield->activeSelf());
  EXPECT_FALSE(shield->GetComponent<Turret>()->enabled());
  EXPECT_EQ(shield->GetComponent<Turret>()->awakes, 0) << "an inactive child stays asleep";
  // The count is 1 as soon as Instantiate returns; Start and the first Update arrive with the next
  // frame.
  EXPECT_EQ(turret->awakes, 1);
  Step();
  EXPECT_EQ(turret->starts, 1);
  EXPECT_EQ(turret->updates, 1);
}

TEST_F(TemplateTest, CopiesAreIndependentOfEachOtherAndOfTheTemplate) {
  GameObject* asset = Resources::LoadTemplate("Turret");
  ASSERT_NE(asset, nullptr);
  GameObject* first = Instantiate(asset);
  GameObject* second = Instantiate(asset);
  // The number and the list are both changed on one copy, so a list shared between copies would
  // show up as well as a shared value.
  first->GetComponent<Turret>()->damage = 50;
  first->GetComponent<Turret>()->waypoints.clear();
  EXPECT_EQ(second->GetComponent<Turret>()->damage, 3);
  EXPECT_EQ(second->GetComponent<Turret>()->waypoints.size(), 3u);
  EXPECT_EQ(asset->GetComponent<Turret>()->damage, 3);
  EXPECT_NE(second->GetComponent<Turret>()->muzzle.get(), first->transform()->Find("Barrel/Muzzle"));

  // Destroying one copy must leave both the cached template and the other copy's inner references
  // intact.
  Object::DestroyImmediate(first);
  EXPECT_NE(Resources::LoadTemplate("Turret"), nullptr);
  EXPECT_TRUE(second->GetComponent<Turret>()->muzzle);
}

// The source is a live object here, with one reference inside its hierarchy and one outside. The
// inner one is redirected to the copy's own child, and the outer one keeps its target.
TEST_F(TemplateTest, CopyOfALiveObjectKeepsOutsideReferences) {
  GameObject* outsider = GameObject::Create("outsider");
  GameObject* original = GameObject::Create("original");
  GameObject* inner = GameObject::Create("inner");
  inner->transform()->SetParent(original->transform());
  Turret* turret = original->AddComponent<Turret>();
  turret->muzzle = inner->transform();
  turret->barrel = outsider;

  // Passing a component copies its whole object and returns the matching component on the copy.
  Turret* copied = Instantiate(turret);
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->gameObject()->name(), "original(Clone)");
  EXPECT_EQ(copied->muzzle.get(), copied->transform()->Find("inner"));
  EXPECT_EQ(copied->barrel.get(), outsider) << "a reference outside the copied hierarchy stays";
  // The suffix is added to whatever name the source has, so a copy of a copy carries it twice.
  EXPECT_EQ(Instantiate(copied->gameObject())->name(), "original(Clone)(Clone)");
}

TEST_F(TemplateTest, InstantiatePlacesTheCopy) {
  GameObject* asset = Resources::LoadTemplate("Turret");
  ASSERT_NE(asset, nullptr);
  Transform* parent = GameObject::Create("parent")->transform();
  // The parent stands away from the origin so that local and world positions give different
  // numbers.
  parent->SetPosition({10, 0, 0});

  GameObject* atPose = Instantiate(asset, Vec3{1, 2, 3}, EulerToQuat({0, 180, 0}));
  EXPECT_TRUE(VecNear(atPose->transform()->position(), {1, 2, 3}));
  EXPECT_TRUE(EulerNear(atPose->transform()->eulerAngles(), {0, 180, 0}));
  EXPECT_EQ(atPose->transform()->parent(), nullptr);

  // The pose is in world space even with a parent given: under a parent at x = 10, world x = 1
  // becomes local 1 - 10 = -9.
  GameObject* underParent = Instantiate(asset, Vec3{1, 2, 3}, kQuatIdentity, parent);
  EXPECT_EQ(underParent->transform()->parent(), parent);
  EXPECT_TRUE(VecNear(underParent->transform()->position(), {1, 2, 3}));
  EXPECT_TRUE(VecNear(underParent->transform()->localPosition(), {-9, 2, 3}));

  // Without the last argument the source's local pose is kept, so local x = 1 lands at world x =
  // 11.
  GameObject* localPose = Instantiate(atPose, parent);
  EXPECT_TRUE(VecNear(localPose->transform()->localPosition(), {1, 2, 3}));
  // With true the world pose is kept instead, so the copy stands where its source does.
  GameObject* worldPose = Instantiate(atPose, parent, true);
  EXPECT_TRUE(VecNear(worldPose->transform()->position(), {1, 2, 3}));
  EXPECT_TRUE(EulerNear(worldPose->transform()->eulerAngles(), {0, 180, 0}));
}

// Fort holds two nested copies of Turret, Left and Right, and changes some values on Right. Each
// nested copy must keep its own inner references, and the overrides must not reach the other side.
TEST_F(TemplateTest, NestedTemplatesAreCopiedWithOverrides) {
  GameObject* fort = Resources::LoadTemplate("Fort");
  ASSERT_NE(fort, nullptr);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
  GameObject* copy = Instantiate(fort);
  Transform* left = copy->transform()->Find("Left");
  Transform* right = copy->transform()->Find("Right");
  ASSERT_TRUE(left && right);

  EXPECT_TRUE(VecNear(left->localPosition(), {-5, 0, 0}));
  EXPECT_EQ(left->GetComponent<Turret>()->damage, 3);
  EXPECT_EQ(right->GetComponent<Turret>()->damage, 9);
  EXPECT_EQ(right->GetComponents<Turret>().size(), 1u) << "an override edits the copied component";
  EXPECT_EQ(right->GetComponent<Turret>()->muzzle.get(), right->Find("Barrel/Muzzle"));
  EXPECT_EQ(left->GetComponent<Turret>()->muzzle.get(), left->Find("Barrel/Muzzle"));
  // This reference crosses from one nested copy to the other, and must still end inside the
  // instantiated fort.
  EXPECT_EQ(right->GetComponent<Aim>()->turret.get(), left->GetComponent<Turret>());
  // The override of 9 belongs to Fort; the Turret template itself keeps 3.
  EXPECT_EQ(Resources::LoadTemplate("Turret")->GetComponent<Turret>()->damage, 3);
}

// The copy goes through although one component type is unknown: that component is skipped with a
// single error naming the source object, and the registered Turret beside it is still copied.
TEST_F(TemplateTest, UnregisteredComponentIsLeftOutOfACopyWithAnError) {
  // A behaviour type the registry does not know.
  class Unlisted : public MonoBehaviour {};
  GameObject* original = GameObject::Create("original");
  original->AddComponent<Unlisted>();
  original->AddComponent<Turret>();
  GameObject* copy = Instantiate(original);
  EXPECT_EQ(copy->GetComponent<Unlisted>(), nullptr);
  EXPECT_NE(copy->GetComponent<Turret>(), nullptr);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(log_->Contains("original"));
}

// A missing path is an ordinary answer, so callers must check for null. The log has to be wholly
// empty, not just free of errors.
TEST_F(TemplateTest, MissingResourcesYieldNothingAndLogNothing) {
  EXPECT_EQ(Resources::LoadTemplate("Nowhere/Turret"), nullptr);
  EXPECT_EQ(Resources::Load<Turret>("Nowhere"), nullptr);
  EXPECT_EQ(Resources::LoadRecord("Nowhere"), nullptr);
  EXPECT_EQ(Resources::LoadTexture("Nowhere"), nullptr);
  EXPECT_EQ(Resources::LoadSprite("Nowhere"), nullptr);
  EXPECT_EQ(Resources::LoadMesh("Nowhere"), nullptr);
  EXPECT_EQ(Resources::LoadText("Nowhere"), nullptr);
  EXPECT_TRUE(log_->Entries().empty()) << log_->Text();
}

TEST_F(TemplateTest, TextLoadsByPathWithoutItsExtension) {
  TextAsset* notes = Resources::LoadText("Notes");
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->text, "line one\nline two\n");
  EXPECT_EQ(notes->name(), "Notes");
  // A second load returns the same cached object.
  EXPECT_EQ(Resources::LoadText("Notes"), notes);
}

TEST_F(TemplateTest, UnloadAllReleasesTemplatesButNotTheirCopies) {
  GameObject* asset = Resources::LoadTemplate("Turret");
  ASSERT_NE(asset, nullptr);
  const Ref<GameObject> assetRef(asset);
  GameObject* copy = Instantiate(asset);
  Resources::UnloadAll();
  // The raw asset pointer dangles from here on, so the test asks the Ref and loads the template
  // again.
  EXPECT_FALSE(assetRef);
  // The copy owns its values and does not read them from the released template.
  EXPECT_EQ(copy->GetComponent<Turret>()->damage, 3);
  GameObject* reloaded = Resources::LoadTemplate("Turret");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_EQ(reloaded->GetComponent<Turret>()->damage, 3);
}

}  // namespace
}  // namespace engine::test
