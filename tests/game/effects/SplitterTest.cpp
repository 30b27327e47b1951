/*
 * Checks how Splitter cuts objects: Cut() looks for colliders on the layers of its mask inside the
 * blade's box, removes each object found, and leaves an upper and a lower half where the plane
 * really passes through the mesh. Each test places a blade at the origin with unit cubes around
 * it, steps so the scene is settled, cuts, and steps again before looking for the results by name.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/Splitter.h"
#include "tests/game/effects/MeshEffectsTest.h"

namespace effects_test {
namespace {

// A layer index, not a mask; the blade's mask needs it shifted, 1 << 9 = 512.
constexpr int kCuttable = 9;

class SplitterTest : public MeshEffectsTest {
protected:
  Splitter* MakeBlade() {
    engine::GameObject* go = engine::GameObject::Create("Blade");
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Resources::LoadMesh("Demo/Meshes/Blade"));
    auto* splitter = go->AddComponent<Splitter>();
    splitter->layerMask = 1 << kCuttable;
    return splitter;
  }

  // The collider lets the blade find the box and the mesh is what gets cut, so a cuttable object
  // needs both.
  engine::GameObject* MakeBox(const char* name, engine::Vec3 at, int layer = kCuttable) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(engine::Resources::LoadMesh("Demo/Meshes/Cube"));
    go->AddComponent<engine::MeshRenderer>();
    go->AddComponent<engine::BoxCollider>();
    return go;
  }
};

TEST_F(SplitterTest, APressThatFindsNoColliderChangesNothing) {
  Splitter* blade = MakeBlade();
  // This box sits right on the blade but its layer is not in the mask; the next has the right
  // layer but stands 5 above. Each tests one of the two conditions alone.
  MakeBox("OtherLayer", {0, 0, 0}, 0);
  MakeBox("Far", {0, 5, 0});
  Step();
  const std::size_t before = runtime_->world().objects().size();
  blade->Cut();
  Step();
  EXPECT_EQ(runtime_->world().objects().size(), before);
  EXPECT_NE(engine::GameObject::Find("OtherLayer"), nullptr);
  EXPECT_NE(engine::GameObject::Find("Far"), nullptr);
}

// Being found and being cut are separate steps. The cube is centred at 0.51, so it spans 0.01 to
// 1.01 and clears the plane at 0 by a hundredth; it is still removed, and no half replaces it.
TEST_F(SplitterTest, ObjectInTheBoxThatThePlaneMissesGoesWithoutHalves) {
  Splitter* blade = MakeBlade();
  // The box reaches into the blade's box (half-extents as large as the blade) but lies wholly
  // above its plane.
  MakeBox("Above", {0, 0.51f, 0});
  Step();
  blade->Cut();
  Step();
  EXPECT_EQ(engine::GameObject::Find("Above"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Above_Upper"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Above_Lower"), nullptr);
}

TEST_F(SplitterTest, BothHalvesBecomeBodiesOnTheCutLayerAndFlyApart) {
  Splitter* blade = MakeBlade();
  MakeBox("Box", {0, 0.2f, 0});
  Step();
  blade->Cut();
  Step(5);
  engine::GameObject* upper = engine::GameObject::Find("Box_Upper");
  engine::GameObject* lower = engine::GameObject::Find("Box_Lower");
  ASSERT_TRUE(upper && lower);
  // The halves keep the cuttable layer and get a collider, the two things a blade needs to find
  // them again.
  for (engine::GameObject* half : {upper, lower}) {
    EXPECT_EQ(half->layer(), kCuttable);
    ASSERT_NE(half->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_GT(glm::length(half->GetComponent<engine::Rigidbody>()->velocity()), 0.5f);
  }
  // The box spans -0.3..0.7; the plane at 0 leaves 0.7 above it.
  const engine::Bounds b = upper->GetComponent<engine::MeshFilter>()->sharedMesh()->bounds();
  // The size is measured on the half's own mesh, so it shows that the geometry was cut and not
  // merely moved.
  EXPECT_NEAR(b.size().y, 0.7f, 1e-4f);
  EXPECT_EQ(upper->GetComponent<engine::MeshRenderer>()->sharedMaterials().size(), 2u);
}

}  // namespace
}  // namespace effects_test
