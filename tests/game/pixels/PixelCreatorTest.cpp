/*
 * Tests the conversion of meshes into groups of pixel cubes. A test hangs meshes under the model
 * with AddMesh, sets distances, runs a conversion and reads the result through Pieces, with one
 * group under the creator for each converted mesh. Corners become blocks, long edges get extra
 * blocks between them, near duplicates are removed, and small cubes too close to another block's
 * are hidden. Settings below their minimum are raised to it, both by the creator and when a config
 * record is loaded.
 */
#include "game/pixels/PixelCreator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/core/Extend.h"
#include "game/pixels/PixelCreatorConfig.h"
#include "game/pixels/PixelPiece.h"
#include "tests/game/pixels/PixelsTest.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/TempDir.h"

namespace pixels_test {
namespace {

using engine::Color;
using engine::Vec3;

class PixelCreatorTest : public PixelsTest {
protected:
  void SetUp() override {
    PixelsTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("Creator");
    creator_ = go->AddComponent<PixelCreator>();
    creator_->piece = engine::Resources::LoadTemplate("Prefabs/PixelBlock")->GetComponent<PixelPieceCreator>();
    creator_->pieceScale = 0.1f;
    // Longer than the edges of the meshes here, so blocks stand at corners alone unless a test
    // lowers it.
    creator_->addDistance = 10.0f;
    model_ = engine::GameObject::Create("Model");
    creator_->prefab = model_->transform();
    material_.SetColor(Color::yellow);
  }

  // A mesh object under the model at `position`, drawn with the test's material.
  engine::Mesh* AddMesh(const std::string& name, std::vector<Vec3> vertices, std::vector<int> triangles,
                        Vec3 position = {0, 0, 0}, bool skinned = false) {
    // The renderers and the caller hold raw pointers, so the fixture owns the meshes; unique_ptr
    // keeps their addresses fixed while the vector grows.
    meshes_.push_back(std::make_unique<engine::Mesh>());
    engine::Mesh* mesh = meshes_.back().get();
    mesh->vertices = std::move(vertices);
    mesh->triangles = std::move(triangles);
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(model_->transform(), false);
    go->transform()->SetLocalPosition(position);
    // A skinned renderer carries its mesh itself, while a static one needs a MeshFilter beside it.
    // Both point to material_, so changing that later affects all the meshes.
    if (skinned) {
      auto* r = go->AddComponent<engine::SkinnedMeshRenderer>();
      r->SetSharedMesh(mesh);
      r->SetSharedMaterial(&material_);
    } else {
      go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
      go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&material_);
    }
    return mesh;
  }

  // Groups follow the order in which meshes were added: Pieces(1) belongs to the second converted
  // mesh.
  std::vector<PixelPiece*> Pieces(int group = 0) const {
    return Extend::GetChildrenComponents<PixelPiece>(creator_->transform()->GetChild(group));
  }

  PixelCreator* creator_ = nullptr;
  engine::GameObject* model_ = nullptr;
  engine::Material material_;
  std::vector<std::unique_ptr<engine::Mesh>> meshes_;
};

TEST_F(PixelCreatorTest, LongEdgesGetFillBlocksAtMOverNOfTheWayAndTheThirdEdgeNone) {
  creator_->addDistance = 0.3f;
  // Edge 0 -> 1 is 1 long, edge 1 -> 2 is 0.2 long, edge 2 -> 0 about 1.02.
  AddMesh("Tri", {{0, 0, 0}, {1, 0, 0}, {1, 0.2f, 0}}, {0, 1, 2}, {5, 0, 0});
  creator_->Create3DPixel();
  ASSERT_EQ(creator_->transform()->childCount(), 1);
  engine::Transform* group = creator_->transform()->GetChild(0);
  EXPECT_EQ(group->gameObject()->name(), "Tri");
  EXPECT_EQ(group->position(), Vec3(5, 0, 0));
  const std::vector<PixelPiece*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 7u);
  // Fill block k stands at k * 0.3 / (1 + 0.3) along the first edge: 0.3 / 1.3 = 0.231, up to 1.2
  // / 1.3 = 0.923. The second edge is shorter than 0.3 and the closing edge is not filled, so
  // there are 3 corners and 4 fills.
  const float expected[] = {0.0f, 0.231f, 0.462f, 0.692f, 0.923f, 1.0f, 1.0f};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    EXPECT_EQ(pieces[i]->gameObject()->name(), std::to_string(i + 1));
    EXPECT_NEAR(pieces[i]->transform()->position().x - 5.0f, expected[i], 0.0005f);
    EXPECT_EQ(pieces[i]->transform()->localScale(), Vec3(0.1f));
    EXPECT_EQ(pieces[i]->color, Color::yellow) << "no texture: the material's colour";
    EXPECT_EQ(pieces[i]->GetComponent<PixelPieceCreator>(), nullptr) << "blocks become cubes";
  }
  EXPECT_NEAR(pieces[6]->transform()->position().y, 0.2f, 1e-6f);
}

TEST_F(PixelCreatorTest, SharedVerticesAreThinnedToOneAndTheSummaryLineCountsThem) {
  // Six indices make blocks 1 to 6. Blocks 4 and 5 repeat vertices 0 and 2 and are removed,
  // leaving 1, 2, 3 and 6 with their numbers unchanged.
  AddMesh("Quad", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3});
  creator_->Create3DPixel();
  const std::vector<PixelPiece*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 4u);
  EXPECT_EQ(pieces[0]->gameObject()->name(), "1");
  EXPECT_EQ(pieces[3]->gameObject()->name(), "6") << "the first use of each vertex stays";
  EXPECT_TRUE(Logged("<color=#00FF00>优化前碎片总数量6，优化后碎片总数量4， 碎片内部优化隐藏数量0</color>"))
      << log_->Text();
}

TEST_F(PixelCreatorTest, SmallCubesOfDifferentBlocksCloserThanTheirDistanceAreHidden) {
  // The first two blocks are 0.1 apart: more than 0.05, so both stay, but less than 0.2, so the
  // second one's small cube is switched off. The third is 0.9 away and keeps its own.
  creator_->deleteDistance = 0.05f;
  creator_->deleteChilderDistance = 0.2f;
  AddMesh("Strip", {{0, 0, 0}, {0.1f, 0, 0}, {1, 0, 0}}, {0, 1, 2});
  creator_->Create3DPixel();
  const std::vector<PixelPiece*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_TRUE(pieces[0]->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_FALSE(pieces[1]->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(pieces[2]->transform()->GetChild(0)->gameObject()->activeSelf());
  EXPECT_TRUE(Logged("优化前碎片总数量3，优化后碎片总数量3， 碎片内部优化隐藏数量1"));
}

TEST_F(PixelCreatorTest, TexturedMeshesColourEachVertexFromItsTextureCoordinate) {
  engine::Texture2D texture(2, 1);
  texture.SetPixel(0, 0, Color::red);
  texture.SetPixel(1, 0, Color::blue);
  material_.SetMainTexture(&texture);
  engine::Mesh* mesh = AddMesh("Tri", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  // u = 0.25 and 0.75 are the centres of the two texels, so the colours do not mix. Setting them
  // after AddMesh works because the mesh is read at conversion.
  mesh->uv = {{0.25f, 0.5f}, {0.75f, 0.5f}, {0.25f, 0.5f}};
  AddMesh("Plain", {{0, 0, 3}, {1, 0, 3}, {0, 1, 3}}, {0, 1, 2});  // no texture coordinates
  creator_->Create3DPixel();
  const std::vector<PixelPiece*> tri = Pieces(0);
  ASSERT_EQ(tri.size(), 3u);
  EXPECT_EQ(tri[0]->color, Color::red);
  EXPECT_EQ(tri[1]->color, Color::blue);
  // Plain uses the same textured material but has no coordinates to sample with, so it falls back
  // to the material's colour.
  for (PixelPiece* piece : Pieces(1)) EXPECT_EQ(piece->color, Color::yellow);
}

TEST_F(PixelCreatorTest, AMeshWithFewerThanThreeIndicesYieldsAnEmptyGroup) {
  AddMesh("Line", {{0, 0, 0}, {1, 0, 0}}, {0, 1});
  AddMesh("Bad", {{0, 0, 0}}, {0, 7, 0});  // an index past the vertices names no corner
  creator_->Create3DPixel();
  ASSERT_EQ(creator_->transform()->childCount(), 2);
  EXPECT_EQ(creator_->transform()->GetChild(0)->childCount(), 0);
  // Corner 7 is skipped, and the two uses of vertex 0 are thinned to one block.
  EXPECT_EQ(creator_->transform()->GetChild(1)->childCount(), 1);
  creator_->Create3DPixel();
  EXPECT_EQ(creator_->transform()->childCount(), 2) << "a new conversion replaces the old one";
}

TEST_F(PixelCreatorTest, UnvalidatedSettingsAreBroughtIntoBoundsBeforeConverting) {
  creator_->addDistance = 0.0f;  // would fill an edge forever
  creator_->deleteDistance = -1.0f;
  creator_->verSpace = 0;
  AddMesh("Tri", {{0, 0, 0}, {0.01f, 0, 0}, {0, 0.0001f, 0}}, {0, 1, 2});
  creator_->Create3DPixel();
  EXPECT_EQ(creator_->addDistance, 0.001f);
  EXPECT_EQ(creator_->deleteDistance, 0.0f);
  EXPECT_EQ(creator_->verSpace, 1);
  // Two edges of about 0.01 filled every 0.001: the conversion ends.
  EXPECT_GT(Pieces().size(), 20u);
  // Each of the two edges takes about ten fills, which with three corners makes about 23; the
  // bounds leave room for rounding. A delete distance of zero keeps blocks 0.001 apart from being
  // thinned away.
  EXPECT_LT(Pieces().size(), 26u);

  PixelCreatorConfig config;
  config.addDistance = -3.0f;
  config.OnValidate();
  EXPECT_EQ(config.addDistance, 0.001f);
}

TEST_F(PixelsTest, AConfigRecordThatSkippedTheEditorIsValidatedWhenLoaded) {
  engine::test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "Resources/Rule");
  engine::test::WriteText(dir.path() / "Resources/Rule/PixelCreatorConfig.json",
                          R"({"type": "PixelCreatorConfig", "addDistance": 0, "deleteDistance": -2, "verSpace": -1})");
  // The root moves before PixelManager is asked for, so that its config is read from the temporary
  // record.
  engine::Resources::SetContentRoot(dir.path());
  const PixelCreatorConfig* config = PixelManager::Instance().config.get();
  ASSERT_NE(config, nullptr);
  EXPECT_EQ(config->addDistance, 0.001f);
  EXPECT_EQ(config->deleteDistance, 0.0f);
  EXPECT_EQ(config->verSpace, 1);
}

TEST_F(PixelCreatorTest, TheHumanFormConvertsSkinnedMeshesOnly) {
  AddMesh("Static", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
  AddMesh("Body", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2}, {0, 2, 0}, true);
  creator_->Create3DPixel_Human();
  // The static mesh leaves no group, not even an empty one, so the skinned mesh is child 0. Its
  // corner (0, 1, 0) plus the object's offset of 2 ends at y = 3.
  ASSERT_EQ(creator_->transform()->childCount(), 1);
  EXPECT_EQ(creator_->transform()->GetChild(0)->gameObject()->name(), "Body");
  EXPECT_EQ(Pieces().size(), 3u);
  EXPECT_EQ(Pieces()[2]->transform()->position(), Vec3(0, 3, 0));
}

}  // namespace
}  // namespace pixels_test
