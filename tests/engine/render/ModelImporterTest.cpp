/*
 * Writes small model and image files into a temporary directory, loads them through ModelImporter
 * or Resources, and checks the object tree, meshes, materials and textures that come out. Vertices
 * are mostly recognised by position or summed, because an import may change their order. Bad input
 * is judged by the returned pointer together with the running count of logged errors. A second,
 * parameterised suite needs no files and checks how a two-texel texture is sampled at and beyond
 * its edges.
 */
#include "engine/render/ModelImporter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/support/ModelFiles.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

using test::Rgba;

class ModelImporterTest : public test::RuntimeTest {
protected:
  void SetUp() override {
    // Done before the base set-up, so the render classes are already registered when that runs.
    RegisterRenderClasses();
    RuntimeTest::SetUp();
    // With an empty path File() would give bare relative names, and the tests would write into the
    // working directory. A fatal failure here keeps the test body from running.
    ASSERT_FALSE(dir_.path().empty());
  }
  std::filesystem::path File(const std::string& name) const { return dir_.path() / name; }

  // A unit quad in the xy plane, textured with `texture` (none: the material has no map_Kd).
  void WriteQuad(const std::string& texture) {
    test::WriteText(File("quad.mtl"),
                    "newmtl Paint\nKd 0.2 0.4 0.6\n" + (texture.empty() ? "" : "map_Kd " + texture + "\n"));
    // Each corner's texture coordinate equals its xy position: corner 3 at (1, 1) takes vt 1 1.
    // The colour check in the first test relies on that. The face is one four-cornered polygon, so
    // the importer has to split it.
    test::WriteText(File("quad.obj"),
                    "mtllib quad.mtl\no Quad\nv 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\n"
                    "vt 0 0\nvt 1 0\nvt 1 1\nvt 0 1\nusemtl Paint\nf 1/1 2/2 3/3 4/4\n");
  }

  test::TempDir dir_;
};

TEST_F(ModelImporterTest, AnObjWithItsMtlGivesMeshesMaterialsTexturesAndTheNodeHierarchy) {
  // Left texel red, right texel blue, top row as the file stores it.
  ASSERT_TRUE(test::WritePng(File("paint.png"), 2, 1, {{255, 0, 0, 255}, {0, 0, 255, 255}}));
  WriteQuad("paint.png");
  GameObject* model = ModelImporter::LoadFile(File("quad.obj"));
  ASSERT_NE(model, nullptr);
  // The root takes the file's name without its extension, while the child below it takes the name
  // on the "o" line; they differ only in case.
  EXPECT_EQ(model->name(), "quad");
  auto* filter = model->GetComponentInChildren<MeshFilter>(true);
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->gameObject()->name(), "Quad");
  const Mesh& mesh = *filter->sharedMesh();
  EXPECT_EQ(mesh.vertices.size(), 4u);
  EXPECT_EQ(mesh.uv.size(), 4u);
  EXPECT_EQ(mesh.triangles.size(), 6u) << "the quad is triangulated";
  EXPECT_FALSE(mesh.isSkinned());

  Material* material = filter->GetComponent<MeshRenderer>()->sharedMaterial();
  ASSERT_NE(material, nullptr);
  // The green part of the Kd line in quad.mtl.
  EXPECT_NEAR(material->color().g, 0.4f, 1e-6f);
  Texture2D* texture = material->mainTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->GetPixel(0, 0), Color::red);
  // Each vertex's texture coordinate picks its colour: the right side is blue.
  for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
    // Moves u from the quad's edges to the texel centres: 0 becomes 0.25 and 1 becomes 0.75. There
    // a bilinear sample is one pure colour, so exact comparison works; at the edge itself, a
    // repeating texture would blend red and blue half and half.
    const Color c = texture->GetPixelBilinear(mesh.uv[v].x * 0.5f + 0.25f, mesh.uv[v].y);
    EXPECT_EQ(c, mesh.vertices[v].x > 0.5f ? Color::blue : Color::red);
  }
  // Compares pointers: the second load must return the very same object, not an equal one.
  EXPECT_EQ(ModelImporter::LoadFile(File("quad.obj")), model) << "read once per world";
}

TEST_F(ModelImporterTest, AGltfSkinKeepsBoneNamesBindPosesAndNormalisedWeights) {
  test::WriteSkinnedGltf(File("body.gltf"));
  GameObject* model = ModelImporter::LoadFile(File("body.gltf"));
  ASSERT_NE(model, nullptr) << log_->Text();
  auto* skinned = model->GetComponentInChildren<SkinnedMeshRenderer>(true);
  ASSERT_NE(skinned, nullptr);
  EXPECT_EQ(skinned->gameObject()->name(), "Body");
  // The node's offset stays on the transform and is not added to the vertices, unlike in
  // Resources::LoadMesh, tested further down.
  EXPECT_EQ(skinned->transform()->localPosition(), Vec3(2, 0, 0));
  const Mesh& mesh = *skinned->sharedMesh();
  ASSERT_EQ(mesh.vertices.size(), 3u);
  EXPECT_EQ(mesh.vertices[2], Vec3(0, 1, 0)) << "vertices stay in the bind pose";
  ASSERT_EQ(mesh.boneNames, (std::vector<std::string>{"Hip", "Spine"}));
  ASSERT_EQ(mesh.bindposes.size(), 2u);
  // A bind pose takes a point from mesh space into its bone's space. Spine sits at (0, 1, 0), so
  // that point must land on its origin.
  EXPECT_EQ(Vec3(mesh.bindposes[1] * Vec4(0, 1, 0, 1)), Vec3(0, 0, 0));
  ASSERT_EQ(mesh.boneWeights.size(), 3u);
  for (std::size_t v = 0; v < 3; ++v) {
    // Match vertices by position: the importer may reorder them.
    const BoneWeight& w = mesh.boneWeights[v];
    // Slot 0 is expected to hold the largest weight, and its index leads to a name through
    // boneNames.
    const std::string& strongest = mesh.boneNames[static_cast<std::size_t>(w.boneIndex[0])];
    if (mesh.vertices[v] == Vec3(0, 1, 0)) {
      EXPECT_EQ(strongest, "Spine");
      // The top vertex is the only one shared between bones, and its weights add up to 1; the
      // other two follow a single bone fully.
      EXPECT_NEAR(w.weight[0], 0.75f, 1e-6f);
      EXPECT_NEAR(w.weight[1], 0.25f, 1e-6f);
    } else {
      EXPECT_EQ(strongest, mesh.vertices[v].x > 0.5f ? "Spine" : "Hip");
      EXPECT_NEAR(w.weight[0], 1.0f, 1e-6f);
    }
  }
  EXPECT_NEAR(skinned->sharedMaterial()->color().r, 0.5f, 1e-6f) << "the glTF base colour is the main colour";
  EXPECT_EQ(skinned->sharedMaterial()->mainTexture(), nullptr);
}

TEST_F(ModelImporterTest, AGltfTextureEmbeddedInTheFileIsTheMainTexture) {
  test::WriteTexturedGltf(File("sign.gltf"));
  GameObject* model = ModelImporter::LoadFile(File("sign.gltf"));
  ASSERT_NE(model, nullptr) << log_->Text();
  auto* filter = model->GetComponentInChildren<MeshFilter>(true);
  ASSERT_NE(filter, nullptr);
  const Mesh& mesh = *filter->sharedMesh();
  ASSERT_EQ(mesh.uv.size(), 3u);
  const Texture2D* texture = filter->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture();
  ASSERT_NE(texture, nullptr);
  // Two rows are what make the next check meaningful: with a single row, a flipped v would give
  // the same colour.
  EXPECT_EQ(texture->height(), 2);
  // The upper texel, whichever way the file counts v.
  EXPECT_EQ(texture->GetPixelBilinear(mesh.uv[0].x, mesh.uv[0].y), Color::red);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ModelImporterTest, AnUnreadableTextureIsOneErrorLineAndTheMaterialKeepsItsColour) {
  test::WriteText(File("broken.png"), "not an image");
  WriteQuad("broken.png");
  GameObject* model = ModelImporter::LoadFile(File("quad.obj"));
  ASSERT_NE(model, nullptr);
  // The texture failure is reported once, and the model still loads with the Kd colour from its
  // material.
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("broken.png"));
  Material* material = model->GetComponentInChildren<MeshRenderer>(true)->sharedMaterial();
  EXPECT_EQ(material->mainTexture(), nullptr);
  EXPECT_NEAR(material->color().b, 0.6f, 1e-6f);
}

TEST_F(ModelImporterTest, AMissingOrMalformedModelIsOneErrorLineNamingTheFile) {
  EXPECT_EQ(ModelImporter::LoadFile(File("none.obj")), nullptr);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("none.obj"));
  // The "meshes" array opens an object and never closes it, so this is not valid JSON.
  test::WriteText(File("bad.gltf"), "{\"asset\": {\"version\": \"2.0\"}, \"meshes\": [{]");
  EXPECT_EQ(ModelImporter::LoadFile(File("bad.gltf")), nullptr);
  // The count runs on from the missing file above, so 2 means this failure also added exactly one
  // line.
  EXPECT_EQ(ErrorCount(), 2);
  EXPECT_TRUE(Logged("bad.gltf"));
}

TEST_F(ModelImporterTest, ResourcesLoadMeshesFromEveryModelFormatAndJpegTextures) {
  Resources::SetContentRoot(dir_.path());
  std::filesystem::create_directories(File("Resources/Models"));
  test::WriteSkinnedGltf(File("Resources/Models/Body.gltf"));
  ASSERT_TRUE(test::WriteJpg(File("Resources/Models/Grey.jpg"), 2, 2, std::vector<Rgba>(4, Rgba{128, 128, 128, 255})));
  // Resource paths start below the Resources folder of the content root and leave out the
  // extension.
  const Mesh* mesh = Resources::LoadMesh("Models/Body");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->vertices.size(), 3u);
  // A sum does not depend on vertex order. The corners (0, 0, 0), (1, 0, 0) and (0, 1, 0) add up
  // to (1, 1, 0), and the node's offset of 2 in x, applied to three vertices, adds 6.
  EXPECT_EQ(mesh->vertices[0] + mesh->vertices[1] + mesh->vertices[2], Vec3(7, 1, 0)) << "moved by its node";
  EXPECT_NE(ModelImporter::Load("Models/Body"), nullptr);
  const Texture2D* jpeg = Resources::LoadTexture("Models/Grey");
  ASSERT_NE(jpeg, nullptr);
  // JPEG is lossy, so the grey may be off by about 5 steps of 255.
  EXPECT_NEAR(jpeg->GetPixel(1, 1).r, 128.0f / 255.0f, 0.02f);
  // Unlike ModelImporter::LoadFile, a lookup that finds nothing here returns null without logging
  // an error, as the count below confirms.
  EXPECT_EQ(Resources::LoadMesh("Models/None"), nullptr);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(ModelImporterTest, AMeshLoadedByPathKeepsItsVertexColours) {
  Resources::SetContentRoot(dir_.path());
  std::filesystem::create_directories(File("Resources/Models"));
  // Six numbers on a "v" line are a position followed by a colour: red at the origin, green along
  // x, blue along y.
  test::WriteText(File("Resources/Models/Tinted.obj"), "v 0 0 0 1 0 0\nv 1 0 0 0 1 0\nv 0 1 0 0 0 1\nf 1 2 3\n");
  const Mesh* mesh = Resources::LoadMesh("Models/Tinted");
  ASSERT_NE(mesh, nullptr);
  // Fatal, because the loop indexes colors by vertex number.
  ASSERT_EQ(mesh->colors.size(), mesh->vertices.size());
  for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
    // Each corner keeps the colour written with it, wherever the import put it in the list.
    const Vec3 at = mesh->vertices[i];
    const Color want = at.x > 0.5f ? Color{0, 1, 0, 1} : at.y > 0.5f ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1};
    EXPECT_EQ(mesh->colors[i], want) << "vertex " << i;
  }
  EXPECT_EQ(ErrorCount(), 0);
}

struct SampleCase {
  TextureWrapMode mode;
  float u;
  float red;  // share of the left (red) texel in the sample
};

class TextureSampleTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(TextureSampleTest, BilinearSamplingFollowsTheWrapRule) {
  Texture2D texture(2, 1);
  texture.SetPixel(0, 0, Color::red);
  texture.SetPixel(1, 0, Color::blue);
  texture.wrapMode = GetParam().mode;
  // v = 0.5 is the middle of the only row, so the result depends on u and the wrap mode alone.
  const Color c = texture.GetPixelBilinear(GetParam().u, 0.5f);
  EXPECT_NEAR(c.r, GetParam().red, 1e-5f);
  EXPECT_NEAR(c.b, 1.0f - GetParam().red, 1e-5f);
}

// With two texels, u falls at 2u - 0.5 counted from the first texel's centre. Clamp at 0.375 gives
// 0.25, so the sample is 0.75 red. Repeat at 0 gives -0.5, halfway between the first texel and the
// blue one wrapped round from the right, hence 0.5; Clamp at 0 has no such neighbour and stays
// fully red. Repeat at -0.25 is the same as 0.75, the centre of the blue texel.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureSampleTest,
    ::testing::Values(SampleCase{TextureWrapMode::Repeat, 0.25f, 1.0f}, SampleCase{TextureWrapMode::Repeat, 0.5f, 0.5f},
                      SampleCase{TextureWrapMode::Repeat, 0.0f, 0.5f}, SampleCase{TextureWrapMode::Repeat, 1.25f, 1.0f},
                      SampleCase{TextureWrapMode::Repeat, -0.25f, 0.0f}, SampleCase{TextureWrapMode::Clamp, 0.0f, 1.0f},
                      SampleCase{TextureWrapMode::Clamp, 1.25f, 0.0f},
                      SampleCase{TextureWrapMode::Clamp, 0.375f, 0.75f}));

}  // namespace
}  // namespace engine
