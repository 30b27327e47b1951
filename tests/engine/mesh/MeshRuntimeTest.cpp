// Meshes edited at run time: sub-meshes, blend shapes applied by the skinned renderer, combining,
// and the texture atlas.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/mesh/MeshCombiner.h"
#include "engine/mesh/TextureAtlas.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/mesh/TestMeshes.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::Vec3;

class MeshRuntime : public engine::test::RuntimeTest {};

// Returns a new mesh that the caller owns, so a test may edit it freely. It has three vertices,
// which is why the valid blend shape frames for it carry three offsets.
std::unique_ptr<engine::Mesh> Triangle() {
  auto m = std::make_unique<engine::Mesh>();
  m->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m->triangles = {0, 1, 2};
  return m;
}

TEST_F(MeshRuntime, BlendShapeFramesBlendByWeightOnTheSkinnedRenderer) {
  auto owned = Triangle();
  engine::Mesh& mesh = *owned;
  ASSERT_TRUE(mesh.AddBlendShapeFrame("Open", 50, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
  // Same name as the frame before, so this adds a second frame to shape 0 and not a new shape.
  // Three frames therefore make two shapes, indexed in the order their names first appeared.
  ASSERT_TRUE(mesh.AddBlendShapeFrame("Open", 100, {{0, 3, 0}, {0, 3, 0}, {0, 3, 0}}));
  ASSERT_TRUE(mesh.AddBlendShapeFrame("Wide", 100, {{-1, 0, 0}, {1, 0, 0}, {0, 0, 0}}));
  EXPECT_EQ(mesh.blendShapeCount(), 2);
  EXPECT_EQ(mesh.GetBlendShapeIndex("Wide"), 1);
  EXPECT_EQ(mesh.GetBlendShapeIndex("Nope"), -1);

  auto* renderer = engine::GameObject::Create("Crack")->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->SetSharedMesh(&mesh);
  engine::Mesh baked;
  // One pair of weights, with the y expected at vertex 0 (moved by "Open") and the x expected at
  // vertex 1 (moved by "Wide").
  struct Row {
    float open, wide, y0, x1;
  };
  // Between frames the offset is interpolated by weight. Weight 25 is halfway from rest to the
  // frame at 50, so y = 0.5; 75 is halfway from offset 1 to offset 3, so y = 2. "Wide" has a
  // single frame at 100, so 50 moves x from 1 to 1.5, on top of whatever "Open" does.
  for (const Row& row :
       {Row{0, 0, 0, 1}, Row{25, 0, 0.5f, 1}, Row{50, 0, 1, 1}, Row{75, 0, 2, 1}, Row{100, 50, 3, 1.5f}}) {
    renderer->SetBlendShapeWeight(0, row.open);
    renderer->SetBlendShapeWeight(1, row.wide);
    // Every row bakes into the same mesh, so a bake has to start from the shared vertices and not
    // add to the previous result.
    renderer->BakeMesh(baked);
    EXPECT_FLOAT_EQ(baked.vertices[0].y, row.y0) << row.open;
    EXPECT_FLOAT_EQ(baked.vertices[1].x, row.x1) << row.wide;
  }
  EXPECT_FLOAT_EQ(mesh.vertices[0].y, 0.0f);  // the shared mesh itself is untouched
}

TEST_F(MeshRuntime, BadBlendShapeFramesAreReported) {
  auto owned = Triangle();
  engine::Mesh& mesh = *owned;
  mesh.SetName("Seg");
  EXPECT_FALSE(mesh.AddBlendShapeFrame("Open", 100, {{0, 1, 0}}));
  ASSERT_TRUE(mesh.AddBlendShapeFrame("Open", 100, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
  // The count is right here, but the weight 80 comes after 100: the frames of a shape may not go
  // down in weight.
  EXPECT_FALSE(mesh.AddBlendShapeFrame("Open", 80, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}}));
  EXPECT_EQ(ErrorCount(), 2);
  EXPECT_TRUE(Logged("Mesh \"Seg\": blend shape \"Open\" has 1 offsets for 3 vertices"));
}

TEST_F(MeshRuntime, InstancedMeshKeepsSubMeshesAndBlendShapes) {
  auto owned = Triangle();
  engine::Mesh& mesh = *owned;
  // Added before the sub-meshes and the frame, since the second triangle uses index 3 and the
  // frame then needs four offsets.
  mesh.vertices.push_back({1, 1, 0});
  mesh.SetSubMeshTriangles({{0, 1, 2}, {1, 3, 2}});
  ASSERT_TRUE(mesh.AddBlendShapeFrame("S", 100, std::vector<Vec3>(4, Vec3(0, 0, 1))));
  auto* filter = engine::GameObject::Create("M")->AddComponent<engine::MeshFilter>();
  filter->SetSharedMesh(&mesh);
  // Asking for the mesh, as opposed to the shared mesh, gives the filter a copy of its own.
  // Sub-meshes and blend shapes have to be copied along with the vertices.
  engine::Mesh* own = filter->mesh();
  ASSERT_NE(own, &mesh);
  EXPECT_EQ(own->subMeshCount(), 2);
  EXPECT_EQ(own->GetTriangles(1), (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(own->blendShapeCount(), 1);
  // An index past the last sub-mesh gives an empty list.
  EXPECT_TRUE(own->GetTriangles(2).empty());
}

TEST_F(MeshRuntime, CombiningAppliesMatricesAndKeepsOrMergesSubMeshes) {
  const auto cube = mesh_test::Cube();
  // Scales first and then moves, so the unit cube's x range 0..1 becomes 0..2 and then 5..7.
  const engine::Mat4 moved = engine::TRS({5, 0, 0}, engine::kQuatIdentity, {2, 2, 2});
  // Only the first two records can contribute: the third has no mesh and the fourth asks for
  // sub-mesh 3 of a cube that has one. Both are skipped without spoiling the rest.
  const std::vector<engine::CombineInstance> records{{cube.get(), 0, engine::Mat4(1.0f)},
                                                     {cube.get(), 0, moved},
                                                     {nullptr, 0, engine::Mat4(1.0f)},
                                                     {cube.get(), 3, moved}};
  engine::Mesh merged;
  engine::CombineMeshes(records, merged);
  EXPECT_EQ(merged.vertexCount(), 2 * cube->vertexCount());
  EXPECT_EQ(merged.subMeshCount(), 1);
  EXPECT_EQ(merged.triangles.size(), 2 * cube->triangles.size());
  EXPECT_FLOAT_EQ(merged.bounds().max().x, 7.0f);

  engine::Mesh apart;
  // The two flags keep one sub-mesh per used record and leave the matrices out, so both cubes stay
  // at 0..1.
  engine::CombineMeshes(records, apart, false, false);
  EXPECT_EQ(apart.subMeshCount(), 2);
  EXPECT_FLOAT_EQ(apart.bounds().max().x, 1.0f);
  // Indices of the second piece are shifted by the vertices ahead of it: the cube has 24, so its
  // first index 0 becomes 24.
  EXPECT_EQ(apart.GetTriangles(1).front(), cube->vertexCount() + cube->triangles.front());
}

// Gives the texture a single colour, so that one sampled pixel is enough to tell which texture
// landed there. The caller owns the result.
std::unique_ptr<engine::Texture2D> Filled(int w, int h, engine::Color c) {
  auto t = std::make_unique<engine::Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
  return t;
}

TEST_F(MeshRuntime, AtlasPlacesEachTextureInItsRectangle) {
  const auto red = Filled(256, 256, {1, 0, 0, 1}), blue = Filled(256, 128, {0, 0, 1, 1});
  engine::Texture2D atlas(512, 512);
  // The null entry still gets a rectangle, so that results keep the same index as the input list.
  const auto rects = engine::PackTextures(atlas, {red.get(), blue.get(), nullptr});
  ASSERT_EQ(rects.size(), 3u);
  EXPECT_FLOAT_EQ(rects[0].width, 0.5f);
  EXPECT_FLOAT_EQ(rects[1].height, 0.25f);
  // Rectangles are in fractions of the atlas, hence the factor 512 to get back to pixels.
  const auto centre = [&](const engine::Rect& r) {
    return atlas.GetPixel(static_cast<int>((r.x + r.width / 2) * 512), static_cast<int>((r.y + r.height / 2) * 512));
  };
  EXPECT_EQ(centre(rects[0]).ToColor32(), (engine::Color{1, 0, 0, 1}).ToColor32());
  EXPECT_EQ(centre(rects[1]).ToColor32(), (engine::Color{0, 0, 1, 1}).ToColor32());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(MeshRuntime, AtlasScalesDownTexturesTooLargeToFit) {
  // Each of the two would fill the whole atlas. Halved to 256 pixels they fit side by side, which
  // gives a width of 256 / 512 = 0.5.
  const auto big = Filled(512, 512, {0, 1, 0, 1}), other = Filled(512, 512, {1, 1, 0, 1});
  engine::Texture2D atlas(512, 512);
  const auto rects = engine::PackTextures(atlas, {big.get(), other.get()});
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_FLOAT_EQ(rects[0].width, 0.5f);
  EXPECT_FLOAT_EQ(rects[1].width, 0.5f);
}

TEST_F(MeshRuntime, AtlasThatCannotFitLogsOneLineAndReturnsNothing) {
  std::vector<std::unique_ptr<engine::Texture2D>> many;
  std::vector<const engine::Texture2D*> list;
  // Seventeen textures of one pixel cannot go into 16 pixels, and they cannot shrink any further.
  // The first vector owns the textures and the second lists them; the raw pointers stay valid when
  // the owning vector grows, because only the unique_ptrs move.
  for (int i = 0; i < 17; ++i) list.push_back(many.emplace_back(std::make_unique<engine::Texture2D>(1, 1)).get());
  engine::Texture2D atlas(4, 4);
  EXPECT_TRUE(engine::PackTextures(atlas, list).empty());
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("TextureAtlas: 17 textures do not fit into 4 x 4"));
}

}  // namespace
