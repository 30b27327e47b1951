// Merging renderers per material, and putting avatar parts onto one skeleton.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/effects/AvatarCloth.h"
#include "game/effects/CombineMesh.h"
#include "tests/game/effects/MeshEffectsTest.h"

namespace effects_test {
namespace {

using engine::Vec3;

// Supplies the scene pieces for both kinds of merging: plain boxes for CombineMesh, and skinned
// parts with a separate skeleton for AvatarCloth. Materials and hand-made meshes stay owned by
// each test and are passed on as raw pointers.
class CombiningTest : public MeshEffectsTest {
protected:
  engine::Mesh* Cube() { return engine::Resources::LoadMesh("Demo/Meshes/Cube"); }

  engine::GameObject* Box(engine::Transform* parent, Vec3 at, engine::Material* material) {
    engine::GameObject* go = engine::GameObject::Create("Box");
    // Without keeping the world position, `at` is an offset from the parent: under a shelf at x =
    // 10, an offset of 3 puts the box at x = 13.
    go->transform()->SetParent(parent, false);
    go->transform()->SetLocalPosition(at);
    go->AddComponent<engine::MeshFilter>()->SetSharedMesh(Cube());
    go->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return go;
  }

  // A part: a skinned cube with its own rig of the given bone names and one material.
  engine::SkinnedMeshRenderer* Part(const char* name, engine::Mesh* mesh, engine::Material* material,
                                    const std::vector<std::string>& boneNames) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* r = go->AddComponent<engine::SkinnedMeshRenderer>();
    r->SetSharedMesh(mesh);
    r->SetSharedMaterial(material);
    std::vector<engine::Ref<engine::Transform>> bones;
    for (const auto& b : boneNames) {
      engine::GameObject* bone = engine::GameObject::Create(b);
      // The bones hang below the part itself and not below the skeleton, so a combined renderer
      // has to find its bones on the skeleton by name.
      bone->transform()->SetParent(go->transform(), false);
      bones.push_back(bone->transform());
    }
    r->SetBones(bones);
    return r;
  }

  // Builds the chain Skeleton > Hips > Spine, so a bone search has to go deeper than the root's
  // direct children.
  engine::GameObject* Skeleton() {
    engine::GameObject* root = engine::GameObject::Create("Skeleton");
    engine::GameObject* hips = engine::GameObject::Create("Hips");
    hips->transform()->SetParent(root->transform(), false);
    engine::GameObject* spine = engine::GameObject::Create("Spine");
    spine->transform()->SetParent(hips->transform(), false);
    spine->SetActive(false);  // inactive bones count too
    return root;
  }

  // The caller keeps ownership and must hold the texture for as long as a material points to it.
  static std::unique_ptr<engine::Texture2D> Filled(int w, int h, engine::Color c) {
    auto t = std::make_unique<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) t->SetPixel(x, y, c);
    return t;
  }
};

TEST_F(CombiningTest, RenderersSharingAMaterialMergeInWorldSpaceAndALoneOneStays) {
  engine::Material orange, blue;
  // The merged child takes the material's name, which is how the test finds it below.
  orange.SetName("Orange");
  engine::GameObject* shelf = engine::GameObject::Create("Shelf");
  // The shelf stays inactive while boxes are added and addCollider is set. The merge runs during
  // the later SetActive(true), so anything configured after that would come too late; no frame is
  // stepped before the checks.
  shelf->SetActive(false);
  shelf->transform()->SetPosition({10, 0, 0});
  engine::GameObject* a = Box(shelf->transform(), {0, 0, 0}, &orange);
  engine::GameObject* b = Box(shelf->transform(), {3, 0, 0}, &orange);
  engine::GameObject* c = Box(shelf->transform(), {0, 3, 0}, &blue);
  auto* combiner = shelf->AddComponent<CombineMesh>();
  combiner->addCollider = true;
  shelf->SetActive(true);

  // Only orange is shared by two renderers, so one mesh results. Its two source boxes are switched
  // off, while the single blue box keeps drawing itself.
  ASSERT_EQ(combiner->Meshes().size(), 1u);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(c->activeSelf());
  engine::Transform* merged = shelf->transform()->Find("Orange");
  ASSERT_NE(merged, nullptr);
  // The vertices already hold world coordinates, so the merged object has to sit at the world
  // origin even though its parent is at x = 10; otherwise the shelf's offset would count twice.
  EXPECT_EQ(merged->position(), Vec3(0.0f));
  const engine::Mesh* mesh = merged->GetComponent<engine::MeshFilter>()->sharedMesh();
  EXPECT_EQ(mesh->vertexCount(), 2 * Cube()->vertexCount());
  // The unit cubes are centred at x = 10 and x = 13, so they span 9.5 to 10.5 and 12.5 to 13.5,
  // and together 9.5 to 13.5.
  EXPECT_FLOAT_EQ(mesh->bounds().min().x, 9.5f);
  EXPECT_FLOAT_EQ(mesh->bounds().max().x, 13.5f);
  EXPECT_EQ(merged->GetComponent<engine::MeshRenderer>()->sharedMaterial(), &orange);
  ASSERT_NE(merged->GetComponent<engine::MeshCollider>(), nullptr);
  EXPECT_EQ(merged->GetComponent<engine::MeshCollider>()->sharedMesh(), mesh);
}

TEST_F(CombiningTest, WithoutAtlasEverySubMeshKeepsItsMaterialInPartOrderOnTheSkeletonsBones) {
  engine::Mesh twoPart;
  // Works on a copy so that the loaded cube, which the other part uses as it is, keeps its single
  // sub-mesh.
  twoPart.CopyFrom(*Cube());
  // Index 18 falls on a triangle boundary, after six triangles; a cut that is not a multiple of
  // three would tear a triangle apart.
  twoPart.SetSubMeshTriangles({std::vector<int>(Cube()->triangles.begin(), Cube()->triangles.begin() + 18),
                               std::vector<int>(Cube()->triangles.begin() + 18, Cube()->triangles.end())});
  engine::Material skin, shirt, trousers;
  auto* body = Part("Body", &twoPart, &skin, {"Hips", "Tail"});
  // Replaces the one material set by Part, giving each of the two sub-meshes its own.
  body->SetSharedMaterials({&skin, &trousers});
  auto* top = Part("Top", Cube(), &shirt, {"Spine"});
  engine::GameObject* skeleton = Skeleton();
  skeleton->AddComponent<engine::SkinnedMeshRenderer>();  // an old one, replaced
  auto* cloth = engine::GameObject::Create("Builder")->AddComponent<AvatarCloth>();

  cloth->CombineSceneObject(skeleton, {body, top}, false);
  const auto renderers = skeleton->GetComponents<engine::SkinnedMeshRenderer>();
  ASSERT_EQ(renderers.size(), 1u);
  engine::SkinnedMeshRenderer* r = renderers[0];
  // Two sub-meshes from the body and one from the top make three, in the order the parts are
  // passed; the material list has to follow the same order to keep each surface's look.
  EXPECT_EQ(r->sharedMesh()->subMeshCount(), 3);
  ASSERT_EQ(r->sharedMaterials().size(), 3u);
  EXPECT_EQ(r->sharedMaterials()[0].get(), &skin);
  EXPECT_EQ(r->sharedMaterials()[1].get(), &trousers);
  EXPECT_EQ(r->sharedMaterials()[2].get(), &shirt);
  ASSERT_EQ(r->bones().size(), 2u);  // "Tail" has no namesake
  EXPECT_EQ(r->bones()[0]->name(), "Hips");
  EXPECT_EQ(r->bones()[1]->name(), "Spine");
  // The parts' own rigs contain bones with the same names, so the name checks alone would not show
  // that the skeleton's transforms were taken.
  EXPECT_TRUE(r->bones()[0]->IsChildOf(skeleton->transform()));
}

TEST_F(CombiningTest, AtlasBuildOneMaterialRemapsCoordinatesAndGivesTheSourcesTheirsBack) {
  // Two sizes and two pure colours: the sizes make the atlas place unequal rectangles, and the
  // colours tell which rectangle a coordinate falls into.
  const auto red = Filled(128, 128, {1, 0, 0, 1}), green = Filled(64, 64, {0, 1, 0, 1});
  engine::Material skin, shirt;
  skin.SetMainTexture(red.get());
  shirt.SetMainTexture(green.get());
  engine::Mesh* cube = Cube();
  // A copy, not a reference, because both parts share this mesh and the build changes its
  // coordinates for a while before restoring them.
  const std::vector<engine::Vec2> original = cube->uv;
  auto* body = Part("Body", cube, &skin, {"Hips"});
  auto* top = Part("Top", cube, &shirt, {"Spine"});
  engine::GameObject* skeleton = Skeleton();
  auto* cloth = engine::GameObject::Create("Builder")->AddComponent<AvatarCloth>();

  cloth->CombineSceneObject(skeleton, {body, top}, true);
  auto* r = skeleton->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(cloth->NewMaterial(), nullptr);
  EXPECT_EQ(r->sharedMaterials().size(), 1u);
  EXPECT_EQ(r->sharedMaterial(), cloth->NewMaterial());
  EXPECT_EQ(cloth->NewMaterial()->GetTexture("_MainTex"), cloth->NewDiffuseTex());
  EXPECT_EQ(cloth->NewDiffuseTex()->width(), AvatarCloth::COMBINE_TEXTURE_MAX);
  EXPECT_EQ(r->sharedMesh()->subMeshCount(), 1);
  EXPECT_EQ(cube->uv, original);
  // Each half of the combined mesh samples its own texture (at the centre of its coordinates).
  const engine::Mesh* m = r->sharedMesh();
  // Both parts use the same cube, so the combined list holds n coordinates of the body followed by
  // n of the top.
  const std::size_t n = cube->uv.size();
  ASSERT_EQ(m->uv.size(), 2 * n);
  auto colourOfHalf = [&](std::size_t first) {
    engine::Vec2 centre(0.0f);
    // The average of one half's coordinates is the middle of its rectangle in the atlas, far
    // enough from the edge that bilinear sampling does not mix in the neighbouring colour.
    for (std::size_t i = first; i < first + n; ++i) centre += m->uv[i] / static_cast<float>(n);
    return cloth->NewDiffuseTex()->GetPixelBilinear(centre.x, centre.y).ToColor32();
  };
  EXPECT_EQ(colourOfHalf(0), (engine::Color{1, 0, 0, 1}).ToColor32());
  EXPECT_EQ(colourOfHalf(n), (engine::Color{0, 1, 0, 1}).ToColor32());
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(CombiningTest, AtlasThatCannotFitKeepsOneMaterialPerPart) {
  // More textures than the atlas has pixels cannot fit even at one pixel each.
  std::vector<std::unique_ptr<engine::Texture2D>> textures;
  std::vector<std::unique_ptr<engine::Material>> materials;
  std::vector<engine::SkinnedMeshRenderer*> parts;
  // One triangle is enough, since only the number of textures matters here.
  engine::Mesh tiny;
  tiny.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  tiny.uv = {{0, 0}, {1, 0}, {0, 1}};
  tiny.triangles = {0, 1, 2};
  // 512 x 512 is 262,144 pixels, so 262,145 textures of one pixel each is the smallest count that
  // cannot fit.
  for (int i = 0; i < 512 * 512 + 1; ++i) {
    textures.push_back(std::make_unique<engine::Texture2D>(1, 1));
    materials.push_back(std::make_unique<engine::Material>());
    materials.back()->SetMainTexture(textures.back().get());
  }
  engine::GameObject* holder = engine::GameObject::Create("Part");
  auto* part = holder->AddComponent<engine::SkinnedMeshRenderer>();
  std::vector<engine::Material*> all;
  for (auto& m : materials) all.push_back(m.get());
  // A single renderer carries the whole list, which avoids creating a scene object for each
  // material.
  part->SetSharedMaterials(all);
  part->SetSharedMesh(&tiny);
  parts.push_back(part);
  engine::GameObject* skeleton = Skeleton();
  auto* cloth = engine::GameObject::Create("Builder")->AddComponent<AvatarCloth>();
  cloth->CombineSceneObject(skeleton, parts, true);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("do not fit into 512 x 512"));
  EXPECT_EQ(cloth->NewMaterial(), nullptr);
  // The failed atlas falls back to the unmerged layout: the renderer is still built and keeps all
  // 262,145 materials, while NewMaterial stays null.
  EXPECT_EQ(skeleton->GetComponent<engine::SkinnedMeshRenderer>()->sharedMaterials().size(), all.size());
}

}  // namespace
}  // namespace effects_test
