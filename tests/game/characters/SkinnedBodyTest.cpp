// The demo body's skinned mesh: bones found by name, the bind pose baked as stored, and the IK
// pass carrying the mesh with the bones it moves.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/characters/LimbsIK.h"
#include "tests/game/characters/CharacterWorld.h"

namespace characters_test {
namespace {

using engine::Vec3;

class SkinnedBodyTest : public CharacterWorld {};

// The centre of the vertices bound to `bone`.
Vec3 CentreOf(const engine::Mesh& posed, const engine::Mesh& source, int bone) {
  // Only the first bone slot of a vertex is looked at, and its weight is ignored. Positions come
  // from `posed` but the binding from `source`, so both must hold their vertices in the same
  // order.
  Vec3 sum{0.0f};
  int count = 0;
  for (std::size_t v = 0; v < source.vertices.size(); ++v)
    if (source.boneWeights[v].boneIndex[0] == bone) {
      sum += posed.vertices[v];
      ++count;
    }
  // With no matching vertex the zero sum is returned as it is, which avoids a division by zero.
  return count ? sum / static_cast<float>(count) : sum;
}

TEST_F(SkinnedBodyTest, TheIKPassCarriesTheMeshWithTheBones) {
  engine::GameObject* body = engine::Instantiate(engine::Resources::LoadTemplate("Demo/Characters/Body"));
  // The body stays inactive until the IK component has its goal and target, so it does not come
  // alive half set up.
  body->SetActive(false);
  auto* skin = body->transform()->Find("Mesh")->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  const engine::Mesh* mesh = skin->sharedMesh();
  ASSERT_NE(mesh, nullptr);
  ASSERT_TRUE(mesh->isSkinned());
  const auto& bones = skin->bones();
  // The two lists run in parallel, bone b of the renderer answering to name b of the mesh. Their
  // sizes are asserted first so that the loop may index both.
  ASSERT_EQ(bones.size(), mesh->boneNames.size());
  for (std::size_t b = 0; b < bones.size(); ++b) {
    ASSERT_TRUE(bones[b]) << mesh->boneNames[b];
    EXPECT_EQ(bones[b]->name(), mesh->boneNames[b]);
  }
  engine::Mesh posed;
  skin->BakeMesh(posed);
  for (std::size_t v = 0; v < mesh->vertices.size(); ++v)
    ASSERT_LT(glm::length(posed.vertices[v] - mesh->vertices[v]), 1e-4f) << "the bind pose is the stored mesh";

  auto* limb = body->AddComponent<LimbsIK>();
  limb->goal = engine::AvatarIKGoal::RightHand;
  limb->targetPoint = engine::GameObject::Create("Target")->transform();
  limb->targetPoint->SetPosition({0.3f, 1.2f, 0.25f});
  body->SetActive(true);
  Step();
  skin->BakeMesh(posed);
  const int hand = static_cast<int>(std::find(mesh->boneNames.begin(), mesh->boneNames.end(), "RightHand") -
                                    mesh->boneNames.begin());
  const Vec3 handBone =
      body->GetComponent<engine::Animator>()->GetBoneTransform(engine::HumanBodyBones::RightHand)->position();
  EXPECT_LT(glm::length(handBone - Vec3(0.3f, 1.2f, 0.25f)), 2e-3f);
  EXPECT_LT(glm::length(CentreOf(posed, *mesh, hand) - handBone), 0.01f) << "the hand's box went with the hand";
  // The hand must also have travelled: without this, the two checks above could pass for a target
  // that the stored pose already meets.
  EXPECT_GT(glm::length(CentreOf(posed, *mesh, hand) - CentreOf(*mesh, *mesh, hand)), 0.2f);
}

}  // namespace
}  // namespace characters_test
