// The physics components as templates and copies carry them.

#include "PhysicsTest.h"

#include <nlohmann/json.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/Instantiate.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/MeshCollider.h"

namespace engine::test {
namespace {

using PhysicsClassesTest = PhysicsTest;

TEST_F(PhysicsClassesTest, EveryComponentIsRegisteredWithAFactory) {
  // SetUp has already registered the classes, so this call checks that registering again is
  // harmless to the lookups below.
  RegisterPhysicsClasses();  // a second time changes nothing
  for (const char* name : {"BoxCollider", "SphereCollider", "MeshCollider", "Rigidbody", "BoxCollider2D"}) {
    const ClassInfo* info = ClassRegistry::Instance().Find(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_TRUE(static_cast<bool>(info->addTo)) << name;
  }
  // The name with its "Engine." prefix finds a class as the bare name does.
  EXPECT_EQ(ClassRegistry::Instance().Find("Engine.SphereCollider")->baseName, "Collider");
  GameObject* go = GameObject::Create("Made");
  // Adds the component through its registry entry rather than its C++ type. The ray below then
  // shows that such a collider joins the physics world like any other.
  ASSERT_NE(go->AddComponent(*ClassRegistry::Instance().Find("BoxCollider")), nullptr);
  RaycastHit hit;
  EXPECT_TRUE(Physics::Raycast({0, 5, 0}, kVecDown, hit));
}

TEST_F(PhysicsClassesTest, FieldsLoadFromJson) {
  GameObject* go = GameObject::Create("Loaded");
  // Both components are already live when their fields are read, so the new size and centre must
  // replace those the physics world took first.
  auto* box = go->AddComponent<BoxCollider>();
  auto* body = go->AddComponent<Rigidbody>();
  std::vector<PendingRef> pending;
  const auto boxJson = nlohmann::json::parse(R"({"isTrigger": true, "center": [0, 1, 0], "size": [2, 3, 4]})");
  const auto bodyJson = nlohmann::json::parse(R"({"mass": 3, "isKinematic": true, "useGravity": false})");
  JsonFieldReader boxReader(boxJson, "test.json", "Loaded", pending);
  boxReader.Read(*box, "BoxCollider");
  JsonFieldReader bodyReader(bodyJson, "test.json", "Loaded", pending);
  bodyReader.Read(*body, "Rigidbody");
  // A field that failed to read would count here, even if its default happened to match the value
  // expected below.
  EXPECT_EQ(boxReader.errors() + bodyReader.errors(), 0);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->size(), Vec3(2, 3, 4));
  EXPECT_EQ(body->mass(), 3.0f);
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FALSE(body->useGravity());
  RaycastHit hit;  // the loaded size reaches the physics world
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, kVecDown, hit));
  // Centre 1 plus half of the height 3 puts the top at 2.5.
  EXPECT_NEAR(hit.point.y, 2.5f, 1e-3f);
}

// The copy is checked twice: its fields through the getters, and its place in the physics world
// through a ray, since copied fields alone would not show that the collider had joined.
TEST_F(PhysicsClassesTest, CopiesOfALiveObjectTakePartWithTheSameFields) {
  GameObject* original = Box("Original", {0, 0, 0}, {1, 2, 1});
  original->GetComponent<BoxCollider>()->SetCenter({0, 1, 0});
  // Kinematic matters for the last check: a copy that lost the flag would fall during the steps
  // and no longer be at exactly (10, 0, 0).
  original->AddComponent<Rigidbody>()->SetIsKinematic(true);
  original->AddComponent<BoxCollider2D>()->SetSize({3, 4});
  GameObject* copy = Instantiate(original, {10, 0, 0}, kQuatIdentity);
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->size(), Vec3(1, 2, 1));
  EXPECT_TRUE(copy->GetComponent<Rigidbody>()->isKinematic());
  EXPECT_EQ(copy->GetComponent<BoxCollider2D>()->size(), Vec2(3, 4));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 10, 0}, kVecDown, hit));
  EXPECT_EQ(hit.collider->gameObject(), copy);
  // The copied centre raises the box by 1 and half its height adds 1, so the top is at 2. Without
  // the centre it would be at 1.
  EXPECT_NEAR(hit.point.y, 2.0f, 1e-3f);
  StepPhysics(5);
  EXPECT_EQ(copy->transform()->position(), Vec3(10, 0, 0));
}

}  // namespace
}  // namespace engine::test
