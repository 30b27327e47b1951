/*
 * Builds a row of three unit boxes along +z and checks what the physics queries report as
 * colliders are moved, resized, re-parented, disabled, swapped or destroyed. Expected distances
 * follow from box faces lying half a size from their centres. Many changes are queried with no
 * Step() in between, so those tests fail if a query answers from the poses, layers or shapes of
 * the last physics step. Where a Step() does stand between two queries or edits, it is part of the
 * case.
 */
#include <cmath>
// Ray casts and overlap queries against the scene's colliders.

#include "PhysicsTest.h"

#include "engine/core/Assets.h"
#include "engine/physics/MeshCollider.h"

namespace engine::test {
namespace {

// The row's near faces lie at z = 4.5, 9.5 and 14.5. The three layers differ so that a mask can
// single out one box, and the middle box is a trigger so that queries are also tested on those.
class RaycastTest : public PhysicsTest {
protected:
  // Boxes along +z at z = 5 (layer 1), 10 (layer 2, a trigger) and 15 (layer 3).
  void SetUp() override {
    // Runs first because the base registers the physics classes, and the boxes below add physics
    // components.
    PhysicsTest::SetUp();
    near_ = Box("Near", {0, 0, 5}, kVecOne, 1);
    middle_ = Box("Middle", {0, 0, 10}, kVecOne, 2);
    middle_->GetComponent<BoxCollider>()->SetIsTrigger(true);
    far_ = Box("Far", {0, 0, 15}, kVecOne, 3);
  }

  // Casts from the origin along +z and reduces the answer to the hit collider's name, or "none" on
  // a miss, so that a test can compare plain strings.
  static std::string Cast(float maxDistance, int mask) {
    RaycastHit hit;
    if (!Physics::Raycast(kVecZero, kVecForward, hit, maxDistance, mask)) return "none";
    return hit.collider->name();
  }

  // Set afresh by SetUp. A test that destroys one of these objects must reassign the pointer or
  // stop using it.
  GameObject* near_ = nullptr;
  GameObject* middle_ = nullptr;
  GameObject* far_ = nullptr;
};

TEST_F(RaycastTest, FindsTheNearestColliderWithinLengthAndMask) {
  struct Case {
    float maxDistance;
    int mask;
    std::string expected;
  };
  // The length is measured to the face, not the centre: with mask 1 << 3, a length of 12 stops
  // before Far's face at 14.5. The largest finite float must act like infinity, and zero or
  // negative lengths hit nothing.
  const Case cases[] = {
      {Mathf::kInfinity, Physics::kAllLayers, "Near"},
      {3.4028235e38f, Physics::kAllLayers, "Near"},
      {4.4f, Physics::kAllLayers, "none"},  // stops short of the near face at 4.5
      {4.6f, Physics::kAllLayers, "Near"},
      {Mathf::kInfinity, 1 << 2, "Middle"},  // triggers are seen
      {Mathf::kInfinity, (1 << 2) | (1 << 3), "Middle"},
      {Mathf::kInfinity, 1 << 3, "Far"},
      {12.0f, 1 << 3, "none"},
      {Mathf::kInfinity, 1 << 4, "none"},
      {0.0f, Physics::kAllLayers, "none"},
      {-1.0f, Physics::kAllLayers, "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cast(c.maxDistance, c.mask), c.expected) << "maxDistance " << c.maxDistance << " mask " << c.mask;
}

TEST_F(RaycastTest, ReportsPointNormalAndDistanceOfTheHitFace) {
  RaycastHit hit;
  // The ray is off centre but inside the half size of 0.5, so the point must keep x = 0.2 while
  // the distance stays 4.5. The normal faces back toward the ray.
  ASSERT_TRUE(Physics::Raycast({0.2f, 0.1f, 0}, kVecForward, hit));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 0.2f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.transform(), near_->transform());
  EXPECT_EQ(hit.rigidbody(), nullptr);
}

// The changes add up: each one uncovers the next box in the row until nothing is left, and
// re-enabling Near then brings it back in front.
TEST_F(RaycastTest, IgnoresDisabledCollidersAndInactiveObjects) {
  near_->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Cast(Mathf::kInfinity, Physics::kAllLayers), "Middle");
  middle_->SetActive(false);
  EXPECT_EQ(Cast(Mathf::kInfinity, Physics::kAllLayers), "Far");
  Object::DestroyImmediate(far_);
  EXPECT_EQ(Cast(Mathf::kInfinity, Physics::kAllLayers), "none");
  near_->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Cast(Mathf::kInfinity, Physics::kAllLayers), "Near");
}

TEST_F(RaycastTest, AColliderTakingOverALeaversPlaceHasItsOwnSize) {
  // Bindings and their shapes pass from colliders that leave to colliders that join: a shape is kept
  // only when it is the joiner's own.
  struct Case {
    const char* what;
    Vec3 size;
    bool sphere;
    float distance;  // to the joiner's near face from the origin
  };
  const Case cases[] = {
      {"same box", kVecOne, false, 4.5f},
      {"bigger box", {3, 3, 3}, false, 3.5f},
      {"sphere of the box's size", kVecOne, true, 4.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object::DestroyImmediate(near_);
    // A frame runs between the leaving and the joining, and near_ is then pointed at the joiner so
    // that the next case destroys the right object.
    Step();
    near_ = c.sphere ? Ball("Near", {0, 0, 5}, c.size.x * 0.5f) : Box("Near", {0, 0, 5}, c.size);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0.3f, 0.3f, 0}, kVecForward, hit));
    EXPECT_EQ(hit.collider->name(), "Near");
    // The ray passes 0.3 off the centre in x and y, and 0.3² + 0.3² = 0.18. A sphere of radius 0.5
    // is therefore met at 5 - sqrt(0.07), about 4.735, which tells it apart from a leftover unit
    // box at 4.5.
    const float expected = c.sphere ? 5.0f - std::sqrt(0.25f - 0.18f) : c.distance;
    EXPECT_NEAR(hit.distance, expected, 2e-3f);
    // A scale change later rebuilds the shape to the new size.
    near_->transform()->SetLocalScale(Vec3(2.0f));
    ASSERT_TRUE(Physics::Raycast({0.3f, 0.3f, 0}, kVecForward, hit));
    // Doubling the scale makes the half size equal to the full size: the box of 3 is met at 5 - 3
    // = 2, and the sphere, now of radius 1, at about 4.094.
    EXPECT_NEAR(hit.distance, c.sphere ? 5.0f - std::sqrt(1.0f - 0.18f) : 5.0f - c.size.z, 2e-3f);
  }
}

TEST_F(RaycastTest, SeesTransformsMovedSinceTheLastStep) {
  Step();
  near_->transform()->SetPosition({0, 0, 20});
  EXPECT_EQ(Cast(Mathf::kInfinity, Physics::kAllLayers), "Middle");
  // Nine units long around z = 10, so it starts at 10 - 4.5 = 5.5.
  middle_->transform()->SetLocalScale({1, 1, 9});  // now reaches back to z = 5.5
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(kVecZero, kVecForward, hit));
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  near_->GetComponent<BoxCollider>()->SetSize({1, 1, 40});  // from z = 0 to 40: the ray starts inside it
  ASSERT_TRUE(Physics::Raycast(kVecZero, kVecForward, hit));
  // A collider that the ray starts in is not reported, so the box behind that starting point wins.
  EXPECT_EQ(hit.collider->name(), "Middle");
}

TEST_F(RaycastTest, CollidersFollowTheirParentsAndTheBodyAboveThem) {
  Step();
  GameObject* holder = GameObject::Create("Holder");
  GameObject* carrier = GameObject::Create("Carrier");
  Rigidbody* body = carrier->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  // Placed under a holder (as pooled objects are), then the holder moves: the collider follows.
  far_->transform()->SetParent(holder->transform());
  holder->transform()->SetPosition({0, 0, -12});  // far now at z = 3
  EXPECT_EQ(Cast(Mathf::kInfinity, 1 << 3), "Far");
  // The near face is at 2.5, so a length of 3 reaches it only if the collider moved with its
  // holder.
  EXPECT_EQ(Cast(3.0f, 1 << 3), "Far");
  EXPECT_EQ(far_->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  // Moved on under a body: it moves with the body, and leaves it when taken out again.
  far_->transform()->SetParent(carrier->transform());
  EXPECT_EQ(far_->GetComponent<BoxCollider>()->attachedRigidbody(), body);
  // Re-parenting kept the world position z = 3, so moving the carrier by 10 gives 13 with the near
  // face at 12.5. That is between the two lengths cast below.
  carrier->transform()->SetPosition({0, 0, 10});  // far now at z = 13
  EXPECT_EQ(Cast(12.0f, 1 << 3), "none");
  EXPECT_EQ(Cast(13.0f, 1 << 3), "Far");
  // Detached before the carrier is destroyed, keeping its place at z = 13. The answer must be the
  // same before and after the next step.
  far_->transform()->SetParent(nullptr);
  Object::DestroyImmediate(carrier);
  EXPECT_EQ(far_->GetComponent<BoxCollider>()->attachedRigidbody(), nullptr);
  EXPECT_EQ(Cast(13.0f, 1 << 3), "Far");
  Step();
  EXPECT_EQ(Cast(13.0f, 1 << 3), "Far");
}

TEST_F(RaycastTest, SeesLayerChangesAtOnce) {
  Step();
  far_->SetLayer(6);
  EXPECT_EQ(Cast(Mathf::kInfinity, 1 << 6), "Far");
  EXPECT_EQ(Cast(Mathf::kInfinity, 1 << 3), "none");
}

TEST_F(RaycastTest, RaycastAllListsEveryHitNearestFirst) {
  const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 30}, kVecBack);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "Far");
  EXPECT_EQ(hits[1].collider->name(), "Middle");
  EXPECT_EQ(hits[2].collider->name(), "Near");
  EXPECT_NEAR(hits[2].distance, 24.5f, 1e-3f);
  // Two limits act at once: Near at 24.5 is beyond the length of 20, and Middle at 19.5 is within
  // it but masked out, which leaves Far at 14.5.
  EXPECT_EQ(Physics::RaycastAll({0, 0, 30}, kVecBack, 20.0f, ~(1 << 2)).size(), 1u);
}

// The hit's collider is the child part that was struck, while its transform is that of the body
// above it. Without a body, the transform is the collider's own object's. The car stands at x = 10
// to keep clear of the row.
TEST_F(RaycastTest, NamesThePartOfABodyThatWasHit) {
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({10, 0, 0});
  Rigidbody* body = car->AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  GameObject* front = Box("Front", {10, 0, 1});
  GameObject* back = Box("Back", {10, 0, -1});
  front->transform()->SetParent(car->transform());
  back->transform()->SetParent(car->transform());

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({10, 5, -1}, kVecDown, hit));
  EXPECT_EQ(hit.collider->gameObject(), back);
  EXPECT_EQ(hit.rigidbody(), body);
  EXPECT_EQ(hit.transform(), car->transform());
  ASSERT_TRUE(Physics::Raycast({10, 5, 1}, kVecDown, hit));
  EXPECT_EQ(hit.collider->gameObject(), front);
  EXPECT_EQ(back->GetComponent<Collider>()->attachedRigidbody(), body);
}

TEST_F(RaycastTest, HitsMeshCollidersAndFollowsAReassignedMesh) {
  Mesh mesh;
  mesh.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}};
  // Both triangles are wound so that their normals point up, toward the downward rays.
  mesh.triangles = {0, 2, 1, 0, 3, 2};
  mesh.RecalculateBounds();
  GameObject* ground = GameObject::Create("MeshGround");
  ground->transform()->SetPosition({0, -2, 0});
  ground->transform()->SetLocalScale({10, 1, 10});
  auto* collider = ground->AddComponent<MeshCollider>();
  collider->SetSharedMesh(&mesh);

  RaycastHit hit;
  // x = 8 lies outside the unscaled quad, which ends at 1, but inside the scaled one, which ends
  // at 10.
  ASSERT_TRUE(Physics::Raycast({8, 5, 0}, kVecDown, hit));  // within the scaled quad
  EXPECT_NEAR(hit.point.y, -2.0f, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);

  for (Vec3& v : mesh.vertices) v.y = -1.0f;  // the deformed mesh reaches the shape once set again
  ASSERT_TRUE(Physics::Raycast({8, 5, 0}, kVecDown, hit));
  EXPECT_NEAR(hit.point.y, -2.0f, 1e-4f);
  // Going through null makes the next call a real change of mesh rather than the same pointer
  // again. The surface then lies at -2 - 1 = -3.
  collider->SetSharedMesh(nullptr);
  collider->SetSharedMesh(&mesh);
  ASSERT_TRUE(Physics::Raycast({8, 5, 0}, kVecDown, hit));
  EXPECT_NEAR(hit.point.y, -3.0f, 1e-4f);
  EXPECT_TRUE(collider->Raycast(Ray({8, 5, 0}, kVecDown), hit));
  // A collider's own Raycast tests that collider alone, so Near, far from this ray, must miss
  // although the ground is below.
  EXPECT_FALSE(near_->GetComponent<Collider>()->Raycast(Ray({8, 5, 0}, kVecDown), hit));
}

TEST_F(RaycastTest, ABadMeshIsReportedAndCollidesWithNothing) {
  Mesh mesh;
  mesh.SetName("Broken");
  mesh.vertices = {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}};
  // With three vertices the valid indices are 0 to 2. The ray below passes through the triangle
  // those vertices span, so its miss is not a matter of aim.
  mesh.triangles = {0, 2, 7};
  GameObject* ground = GameObject::Create("MeshGround");
  ground->transform()->SetPosition({0, -2, 0});
  ground->AddComponent<MeshCollider>()->SetSharedMesh(&mesh);
  RaycastHit hit;
  EXPECT_FALSE(Physics::Raycast({0.5f, 5, 0.2f}, kVecDown, hit));
  EXPECT_TRUE(log_->Contains("MeshCollider on 'MeshGround': mesh 'Broken' names vertex 7 of 3"));
}

TEST_F(RaycastTest, OverlapQueriesFindTouchingCollidersInJoiningOrder) {
  auto names = [](const std::vector<Collider*>& colliders) {
    std::string out;
    for (Collider* c : colliders) out += c->name() + " ";
    return out;
  };
  // Near ends at 5.5 and Middle starts at 9.5, both 2.0 from the centre: a radius of 2.2 touches
  // both and 1.9 neither.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.2f)), "Near Middle ");
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 1.9f)), "");
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 7.5f}, 2.2f, 1 << 2)), "Middle ");
  // A zero radius asks which colliders contain the point; Far spans 14.5 to 15.5.
  EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 15.2f}, 0.0f)), "Far ");
  // The second argument holds half sizes, so the box spans z = 4.8 to 15.2 and overlaps both ends
  // of the row.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 5.2f})), "Near Middle Far ");
  // Turned a quarter about y, the long box lies across the row and meets the middle one only.
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 5.2f}, AngleAxis(90, kVecUp))), "Middle ");
  near_->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(names(Physics::OverlapBox({0, 0, 10}, {0.5f, 0.5f, 5.2f})), "Middle Far ");
}

TEST_F(RaycastTest, BoundsFollowTheObjectsPoseAndScale) {
  near_->transform()->SetLocalScale({2, 1, 1});
  // The quarter turn lays the doubled x side along z, so the world half sizes become 0.5 in x and
  // 1.0 in z.
  near_->transform()->SetRotation(AngleAxis(90, kVecUp));
  const Bounds b = near_->GetComponent<Collider>()->bounds();
  EXPECT_NEAR(b.center.z, 5.0f, 1e-5f);
  EXPECT_NEAR(b.extents.x, 0.5f, 1e-5f);
  EXPECT_NEAR(b.extents.z, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine::test
