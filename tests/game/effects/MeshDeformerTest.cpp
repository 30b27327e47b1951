/*
 * A deformer pushes the vertices of a ground mesh down around a point, calls back when enough of
 * them have dropped below zero, and asks for haptic pulses. The tests build grounds of a few
 * chosen vertices, call the deformer directly between frames and compare vertex heights, candidate
 * lists and callback counts. Pushes are worked out by hand from distance, strength and hardness.
 * Box flattening and the point-in-collider test are checked at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/services/Haptics.h"
#include "game/effects/MeshDeformer.h"
#include "game/effects/MeshExtend.h"
#include "tests/game/effects/MeshEffectsTest.h"

namespace effects_test {
namespace {

using engine::Vec3;

class MeshDeformerTest : public MeshEffectsTest {
protected:
  // A ground whose vertices stand where asked, with a mesh collider.
  MeshDeformer* MakeGround(std::vector<Vec3> points, float hardness = 0.0f, int count = 0) {
    // The fixture owns the mesh, while the filter and the collider get a plain pointer to it. A
    // second call would destroy the mesh of the first ground, so make one ground per test.
    mesh_ = std::make_unique<engine::Mesh>();
    mesh_->vertices = std::move(points);
    // A fan around vertex 0: four vertices give the triangles 0, 1, 2 and 0, 2, 3.
    for (int i = 0; i + 2 < mesh_->vertexCount(); ++i)
      mesh_->triangles.insert(mesh_->triangles.end(), {0, i + 1, i + 2});
    engine::GameObject* go = engine::GameObject::Create("Ground");
    // Kept inactive until the mesh, hardness and count are set, because the vertex list is already
    // filled when this helper returns.
    go->SetActive(false);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh_.get());
    go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh_.get());
    auto* deformer = go->AddComponent<MeshDeformer>();
    deformer->hardness = hardness;
    deformer->count = count;
    go->SetActive(true);
    return deformer;
  }

  // One step at the origin pressing straight down, moving a full step (speed × delta = 1).
  static void Press(MeshDeformer* d, float radius, float strength, MeshDeformer::CompleteCallback done = {},
                    MeshDeformer::FailCallback fail = {}) {
    d->Deform({}, {0, 0, 0}, radius, 0, strength, 0, {0, -1, 0}, 60.0f, std::move(done), std::move(fail));
  }

  std::unique_ptr<engine::Mesh> mesh_;
};

struct PushCase {
  const char* name;
  float x;  // horizontal distance of the vertex from the point
  float hardness;
  float strength;
  float expectedY;  // from 10
};

class DeformPushes : public MeshDeformerTest, public testing::WithParamInterface<PushCase> {};

// The push is max(strength - hardness, 3) × (1 - distance / radius), with radius 2. Hardness 1 at
// the point gives 4, so 10 becomes 6. Hardness 10 at distance 1 gives 3 × 0.5 = 1.5, so 8.5: the
// minimum applies before the falloff, and a vertex at the radius does not move.
TEST_P(DeformPushes, FallOffWithDistanceAndNeverBelowThree) {
  MeshDeformer* d = MakeGround({{GetParam().x, 10, 0}, {20, 10, 0}, {20, 10, 20}}, GetParam().hardness);
  Step();
  Press(d, 2.0f, GetParam().strength);
  EXPECT_NEAR(d->GetMesh()->vertices[0].y, GetParam().expectedY, 1e-4f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, DeformPushes,
                         testing::Values(PushCase{"AtThePoint", 0, 0, 5, 5}, PushCase{"HalfWay", 1, 0, 5, 7.5f},
                                         PushCase{"AtTheRadius", 2, 0, 5, 10}, PushCase{"Beyond", 3, 0, 5, 10},
                                         PushCase{"HardnessSubtracts", 0, 1, 5, 6},
                                         PushCase{"AtLeastThree", 0, 4, 5, 7},
                                         PushCase{"AtLeastThreeWithFalloff", 1, 10, 5, 8.5f}),
                         [](const testing::TestParamInfo<PushCase>& info) { return std::string(info.param.name); });

TEST_F(MeshDeformerTest, FirstDeformRebuildsTheCandidatesAndVerticesBelowGroundAreLeftOut) {
  MeshDeformer* d = MakeGround({{0, 1, 0}, {40, 1, 0}, {1, -1, 0}, {0, 1, 1}});
  EXPECT_EQ(d->VerticeIndexs(), (std::vector<int>{0, 1, 3}));
  EXPECT_TRUE(d->useVerticeIndexs.empty());
  Step();
  Press(d, 0.1f, 3);
  // Vertex 3 is listed although it lies 1 away and the radius is 0.1, so candidates are gathered
  // from a wider area than the push reaches. Vertex 1, at 40, is too far.
  EXPECT_EQ(d->useVerticeIndexs, (std::vector<int>{0, 3}));
}

TEST_F(MeshDeformerTest, AStepThatMovesAnythingAsksForASoftPulseAtMostEveryTwentiethSecond) {
  // The minimum push of 3 applies even to a strength of 0.001. Starting at 10, the vertex goes to
  // 7, 4 and 1 over the three presses and so stays above ground.
  MeshDeformer* d = MakeGround({{0, 10, 0}, {1, 10, 0}, {0, 10, 1}});
  Step(5);
  engine::Haptics::Clear();
  Press(d, 0.1f, 0.001f);  // reaches the vertex at the point only
  Press(d, 0.1f, 0.001f);  // too soon for another pulse
  ASSERT_EQ(engine::Haptics::Pulses().size(), 1u);
  EXPECT_EQ(engine::Haptics::Pulses()[0].type, engine::HapticTypes::SoftImpact);
  // Four frames of 1/60 s are longer than 1/20 s, so a pulse is allowed again. The next call gets
  // none because it moves nothing.
  Step(4);
  d->Deform({}, {30, 0, 30}, 0.1f, 0, 1, 0, {0, -1, 0}, 60.0f);  // moves nothing
  EXPECT_EQ(engine::Haptics::Pulses().size(), 1u);
  Press(d, 0.1f, 0.001f);
  EXPECT_EQ(engine::Haptics::Pulses().size(), 2u);
}

TEST_F(MeshDeformerTest, CountZeroCompletesAStepForEveryVertexPushedBelowGround) {
  MeshDeformer* d = MakeGround({{0, 1, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}, {30, 1, 0}});
  Step();
  std::vector<Vec3> completed;
  // With radius 5 the three near vertices are pushed by 20, 18 and 18 and end below zero. The
  // callback receives the position after the push.
  Press(d, 5.0f, 20.0f, [&](Vec3 at) { completed.push_back(at); });
  EXPECT_EQ(completed.size(), 3u);
  for (const Vec3& at : completed) EXPECT_LT(at.y, 0.0f);
}

// A completion takes `count` + 1 drops. All four vertices drop here: the third completes, and the
// fourth only begins the next round.
TEST_F(MeshDeformerTest, CountTwoCompletesOnTheThirdDrop) {
  MeshDeformer* d = MakeGround({{0, 1, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}, {0.2f, 1, 0.2f}}, 0.0f, 2);
  Step();
  int completed = 0;
  Press(d, 5.0f, 20.0f, [&](Vec3) { ++completed; });
  EXPECT_EQ(completed, 1);
}

TEST_F(MeshDeformerTest, DroppedVerticesLeaveTheListsAndFewerThanTwentyReportFailure) {
  MeshDeformer* d = MakeGround({{0, 1, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}});
  Step();
  int failures = 0;
  // Three candidates are fewer than twenty, so the failure is reported already on the first press,
  // before any vertex has left the lists.
  Press(d, 5.0f, 20.0f, {}, [&] { ++failures; });
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(d->useVerticeIndexs.size(), 3u);  // below ground now, dropped on the next step
  Press(d, 5.0f, 20.0f);
  EXPECT_TRUE(d->useVerticeIndexs.empty());
  EXPECT_TRUE(d->VerticeIndexs().empty());
}

TEST_F(MeshDeformerTest, DeformBoxFlattensWhatIsInsideToHeightMinusOne) {
  MeshDeformer* d = MakeGround({{0, 1, 0}, {0.4f, 2, 0}, {5, 1, 0}, {0, 1, 5}});
  engine::GameObject* boxObject = engine::GameObject::Create("Flattener");
  auto* box = boxObject->AddComponent<engine::BoxCollider>();
  // The box reaches from -1 to 1 in x and z and from -2 to 2 in y. The second vertex lies exactly
  // on its top face and still counts as inside; the last two are 5 away in x and in z.
  box->SetSize({2, 4, 2});
  Step();
  d->DeformBox(box);
  const auto& v = d->GetMesh()->vertices;
  EXPECT_EQ(v[0], Vec3(0, -1, 0));
  EXPECT_EQ(v[1], Vec3(0.4f, -1, 0));
  EXPECT_EQ(v[2], Vec3(5, 1, 0));
  EXPECT_EQ(v[3], Vec3(0, 1, 5));
}

TEST_F(MeshDeformerTest, PointInColliderNeedsAColliderAndTheBoxOrRaysBothWays) {
  auto* box = engine::GameObject::Create("Box")->AddComponent<engine::BoxCollider>();
  Step();
  // A missing collider contains no point, so the answer is false.
  EXPECT_FALSE(MeshExtend::IsPointInCollider(nullptr, {0, 0, 0}));
  EXPECT_TRUE(MeshExtend::IsPointInCollider(box, {0.2f, 0.3f, -0.4f}));
  EXPECT_FALSE(MeshExtend::IsPointInCollider(box, {0, 3, 0}));
  EXPECT_FALSE(MeshExtend::IsPointInCollider(box, {3, 0, 0}));
}

}  // namespace
}  // namespace effects_test
