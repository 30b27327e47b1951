// Ray casts against the 2D hit boxes of the UI plane.

#include "PhysicsTest.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine::test {
namespace {

class Physics2DTest : public PhysicsTest {
protected:
  // The position is the object's place on the z = 0 plane, and the box is centred there until an
  // offset is set. Layer 5 is the default that the mask cases rely on.
  static BoxCollider2D* HitBox(const std::string& name, Vec2 position, Vec2 size, int layer = 5) {
    GameObject* go = GameObject::Create(name, true);
    go->SetLayer(layer);
    go->transform()->SetPosition({position, 0});
    BoxCollider2D* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
  }

  // Folds a hit into one string such as "Button@90", so a case checks collider and distance
  // together. The distance is rounded to a whole number, and finer checks must read the hit
  // itself.
  static std::string Cast(Vec2 origin, Vec2 direction, float distance = Mathf::kInfinity,
                          int mask = Physics::kAllLayers) {
    const RaycastHit2D hit = Physics2D::Raycast(origin, direction, distance, mask);
    return hit ? hit.collider->name() + "@" + std::to_string(static_cast<int>(std::lround(hit.distance))) : "none";
  }
};

TEST_F(Physics2DTest, ReturnsTheFirstBoxAlongTheRay) {
  HitBox("Button", {100, 0}, {20, 20});
  HitBox("Panel", {200, 0}, {100, 100});
  // Spans x = 45 to 55, in front of the button. If disabled boxes were not skipped, the first case
  // would give "Hidden@45".
  BoxCollider2D* hidden = HitBox("Hidden", {50, 0}, {10, 10});
  hidden->SetEnabled(false);

  struct Case {
    Vec2 origin, direction;
    float distance;
    int mask;
    std::string expected;
  };
  // Button covers x = 90 to 110 and y = -10 to 10, Panel x = 150 to 250 and y = -50 to 50. The ray
  // at y = 30 therefore passes over the button, and a length of 80 ends before it. A zero
  // direction hits nothing.
  const Case cases[] = {
      {{0, 0}, {1, 0}, Mathf::kInfinity, Physics::kAllLayers, "Button@90"},
      {{0, 0}, {50, 0}, Mathf::kInfinity, Physics::kAllLayers, "Button@90"},  // direction need not be unit
      {{0, 0}, {1, 0}, 80, Physics::kAllLayers, "none"},
      {{0, 30}, {1, 0}, Mathf::kInfinity, Physics::kAllLayers, "Panel@150"},
      {{200, 0}, {-1, 0}, Mathf::kInfinity, Physics::kAllLayers, "Panel@0"},  // starting inside
      {{0, 0}, {-1, 0}, Mathf::kInfinity, Physics::kAllLayers, "none"},
      {{0, 0}, {1, 0}, Mathf::kInfinity, 1 << 6, "none"},
      {{0, 0}, {0, 0}, Mathf::kInfinity, Physics::kAllLayers, "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Cast(c.origin, c.direction, c.distance, c.mask), c.expected)
        << c.origin.x << "," << c.origin.y << " -> " << c.direction.x << "," << c.direction.y;
}

TEST_F(Physics2DTest, BoxesUseTheirObjectsWorldPlaceAndScale) {
  BoxCollider2D* box = HitBox("Box", {100, 0}, {10, 10});
  // The offset is in local units and scales with the object: 10 * 2 = 20. The box then covers y =
  // 10 to 30, which is why the ray at y = 0 misses.
  box->SetOffset({0, 10});
  box->transform()->SetLocalScale({2, 2, 1});  // 20 wide, its centre raised to y = 20
  EXPECT_EQ(Cast({0, 20}, {1, 0}), "Box@90");
  EXPECT_EQ(Cast({0, 0}, {1, 0}), "none");
  const RaycastHit2D hit = Physics2D::Raycast({0, 20}, {1, 0});
  EXPECT_NEAR(hit.point.x, 90.0f, 1e-4f);
  box->gameObject()->SetActive(false);
  EXPECT_EQ(Cast({0, 20}, {1, 0}), "none");
}

}  // namespace
}  // namespace engine::test
