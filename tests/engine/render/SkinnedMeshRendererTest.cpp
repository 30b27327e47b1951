// Skinned-mesh renderers: blend-shape weights by index, kept through copies.

#include "engine/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/render/RenderClasses.h"
#include "tests/support/RuntimeTest.h"

namespace engine::test {
namespace {

class SkinnedMeshRendererTest : public RuntimeTest {
protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    RegisterRenderClasses();
  }
};

TEST_F(SkinnedMeshRendererTest, WeightsAreKeptByIndexAndUnsetOnesReadZero) {
  auto* crack = GameObject::Create("Crack")->AddComponent<SkinnedMeshRenderer>();
  // Index 3 is set before index 1, so weights need no particular order. Gaps such as 0 and indices
  // past the highest one, such as 9, read as zero.
  crack->SetBlendShapeWeight(3, 100.0f);
  crack->SetBlendShapeWeight(1, 37.5f);
  EXPECT_EQ(crack->GetBlendShapeWeight(3), 100.0f);
  EXPECT_EQ(crack->GetBlendShapeWeight(1), 37.5f);
  EXPECT_EQ(crack->GetBlendShapeWeight(0), 0.0f);
  EXPECT_EQ(crack->GetBlendShapeWeight(9), 0.0f);
  // Checked before the negative index below, to show that reading unset weights logs nothing.
  EXPECT_EQ(ErrorCount(), 0);

  // A negative index is refused with a log line that names the object, and nothing is stored under
  // it.
  crack->SetBlendShapeWeight(-1, 50.0f);
  EXPECT_TRUE(Logged("SkinnedMeshRenderer.SetBlendShapeWeight: \"Crack\" has no blend shape -1"));
  EXPECT_EQ(crack->GetBlendShapeWeight(-1), 0.0f);
}

TEST_F(SkinnedMeshRendererTest, CopiesKeepTheMeshTheMaterialAndTheWeights) {
  Mesh mesh;
  mesh.vertices = {{-1, 0, -1}, {1, 2, 1}};
  mesh.RecalculateBounds();
  Material material{"Dissolve"};
  auto* source = GameObject::Create("Boss")->AddComponent<SkinnedMeshRenderer>();
  source->SetSharedMesh(&mesh);
  source->SetSharedMaterial(&material);
  source->SetBlendShapeWeight(2, 80.0f);

  auto* copy = Instantiate(source->gameObject())->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(copy, nullptr);
  // The copy points to the same mesh and material as its source, so both must outlive the two
  // renderers' use of them.
  EXPECT_EQ(copy->sharedMesh(), &mesh);
  EXPECT_EQ(copy->sharedMaterial(), &material);
  EXPECT_EQ(copy->GetBlendShapeWeight(2), 80.0f);
  copy->transform()->SetPosition({5, 0, 0});
  // The mesh spans y from 0 to 2, so its centre is (0, 1, 0), and the move adds 5 in x. The source
  // must stay where it was.
  EXPECT_EQ(copy->bounds().center, Vec3(5, 1, 0));
  EXPECT_EQ(source->bounds().center, Vec3(0, 1, 0));
}

}  // namespace
}  // namespace engine::test
