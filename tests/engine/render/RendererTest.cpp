/*
 * Checks who owns a material when renderers share it, copy it or lend it to each other, and how
 * property blocks, bounds and instantiated objects follow from that. Reading material() swaps the
 * slot's shared material for a private copy, and that copy belongs to the renderer that made it.
 * The copy lives until its last slot is given something else or its renderer is destroyed. Tests
 * watch for this through Ref, which turns false when its object is gone.
 */
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderClasses.h"
#include "engine/render/Shader.h"

namespace engine {
namespace {

class RendererTest : public ::testing::Test {
protected:
  RendererTest() : runtime_(Options()) { RegisterRenderClasses(); }

  static RuntimeOptions Options() {
    RuntimeOptions o;
    o.storeSettings = false;
    return o;
  }

  // Puts the fixture's material into slot 0 without copying it, so renderers made here all point
  // to the same one until material() is called.
  MeshRenderer* MakeRenderer(const char* name) {
    auto* r = GameObject::Create(name)->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(&shared_);
    return r;
  }

  Runtime runtime_;
  Material shared_{"Dissolve"};
};

TEST_F(RendererTest, MaterialIsAPerRendererCopyMadeOnFirstAccess) {
  shared_.SetColor("_Albedo", Color{4, 4, 4, 4});
  MeshRenderer* a = MakeRenderer("A");
  MeshRenderer* b = MakeRenderer("B");

  Material* own = a->material();
  ASSERT_NE(own, &shared_);
  EXPECT_EQ(a->material(), own);
  // The copy has replaced the shared material in the slot, so from now on sharedMaterial() returns
  // the copy as well.
  EXPECT_EQ(a->sharedMaterial(), own);
  EXPECT_EQ(own->shader(), "Dissolve");
  EXPECT_EQ(own->GetColor("_Albedo"), (Color{4, 4, 4, 4}));

  own->SetColor("_Albedo", Color::red);
  own->SetFloat("_CutoffHeight", 1.2f);
  EXPECT_EQ(shared_.GetColor("_Albedo"), (Color{4, 4, 4, 4}));
  // The float was added to the copy only. The shared material must lack it entirely, not just read
  // a different value.
  EXPECT_FALSE(shared_.HasFloat("_CutoffHeight"));
  EXPECT_EQ(b->sharedMaterial(), &shared_);
  EXPECT_NE(b->material(), own);
}

TEST_F(RendererTest, TheCopyDiesWithItsRenderer) {
  MeshRenderer* r = MakeRenderer("A");
  // A raw pointer could not be tested after the renderer is gone, whereas the Ref can be asked
  // whether its object still exists.
  Ref<Material> own = r->material();
  ASSERT_TRUE(own);
  Object::DestroyImmediate(r->gameObject());
  EXPECT_FALSE(own);
}

TEST_F(RendererTest, ReplacingTheMaterialDropsTheOldCopy) {
  MeshRenderer* r = MakeRenderer("A");
  Ref<Material> old = r->material();
  Material other;
  // Filling the slot again is enough to destroy the old copy, so a raw pointer obtained from
  // material() must not be used after this.
  r->SetSharedMaterial(&other);
  EXPECT_FALSE(old);
  EXPECT_EQ(r->sharedMaterial(), &other);
}

TEST_F(RendererTest, ACopyHeldByTwoSlotsGoesWithTheLastOfThem) {
  MeshRenderer* r = MakeRenderer("A");
  Ref<Material> own = r->material();
  Material other;
  r->SetSharedMaterials({own.get(), own.get()});
  // Replaces slot 0 alone. The copy is still in slot 1, so letting go of one slot must not destroy
  // it.
  r->SetSharedMaterial(&other);
  ASSERT_TRUE(own) << "slot 1 still holds it";
  EXPECT_EQ(r->sharedMaterials()[1].get(), own.get());
  r->SetSharedMaterials({&other, &shared_});
  EXPECT_FALSE(own);
  EXPECT_EQ(r->sharedMaterials()[1].get(), &shared_);
}

TEST_F(RendererTest, ACopyLentToAnotherRendererStaysItsMakers) {
  MeshRenderer* a = MakeRenderer("A");
  MeshRenderer* b = MakeRenderer("B");
  Ref<Material> own = a->material();
  b->SetSharedMaterial(own.get());
  // The lent material is not a copy that B made, so B makes its own here and never writes to A's.
  Material* bOwn = b->material();
  EXPECT_NE(bOwn, own.get()) << "B copies what it was lent";
  // Putting the lent material back frees B's copy. A's must survive this and the destruction of B,
  // and end only with A.
  b->SetSharedMaterial(own.get());
  EXPECT_TRUE(own) << "B lets go of its own copy, not of A's";
  Object::DestroyImmediate(b->gameObject());
  EXPECT_TRUE(own);
  Object::DestroyImmediate(a->gameObject());
  EXPECT_FALSE(own);
}

TEST_F(RendererTest, MaterialsCopiesEverySlotAndARendererWithoutOneGetsAWhiteMaterial) {
  Material second;
  auto* r = GameObject::Create("A")->AddComponent<MeshRenderer>();
  // No material was ever set, so material() has to create one and does not return null.
  EXPECT_EQ(r->material()->color(), Color::white);

  r->SetSharedMaterials({&shared_, &second});
  const std::vector<Material*> own = r->materials();
  ASSERT_EQ(own.size(), 2u);
  EXPECT_NE(own[0], &shared_);
  EXPECT_NE(own[1], &second);
  // A second call returns the same pointers, so slots that already hold their own copy are not
  // copied again.
  EXPECT_EQ(r->materials(), own);
}

TEST_F(RendererTest, PropertyBlockColoursOverrideTheMaterialPerRenderer) {
  const int id = Shader::PropertyToID("_BaseColor");
  EXPECT_EQ(Shader::PropertyToID("_BaseColor"), id);
  EXPECT_EQ(Shader::PropertyName(id), "_BaseColor");
  shared_.SetColor(id, Color::blue);
  MeshRenderer* a = MakeRenderer("A");
  MeshRenderer* b = MakeRenderer("B");
  MaterialPropertyBlock block;
  block.SetColor(id, Color::green);
  a->SetPropertyBlock(block);
  block.SetColor(id, Color::red);  // the renderer keeps its own copy
  // The block's colour wins over the material's blue for A. B has no block and reads the material,
  // and A's slot still holds the shared material, so a block does not cause a copy.
  EXPECT_EQ(a->EffectiveColor(0, id), Color::green);
  EXPECT_EQ(b->EffectiveColor(0, id), Color::blue);
  EXPECT_EQ(a->sharedMaterial(), &shared_);
}

// Missing values are not an error: numbers read as 0, colours as all zero and textures as null.
// The main colour is the exception, as it exists although nothing here has set it.
TEST_F(RendererTest, MissingValuesReadAsZero) {
  EXPECT_FALSE(shared_.HasProperty("_Nothing"));
  EXPECT_EQ(shared_.GetFloat("_Nothing"), 0.0f);
  EXPECT_EQ(shared_.GetColor("_Nothing"), (Color{0, 0, 0, 0}));
  EXPECT_EQ(shared_.GetTexture("_MainTex"), nullptr);
  EXPECT_TRUE(shared_.HasProperty(Material::kMainColor));
}

TEST_F(RendererTest, MeshCopyIsLocalAndBoundsFollowTheTransform) {
  Mesh cube;
  cube.vertices = {{-1, -1, -1}, {1, 1, 1}};
  // The vertices are a plain field that is filled directly, so the bounds have to be recomputed by
  // hand before they are read.
  cube.RecalculateBounds();
  MeshRenderer* r = MakeRenderer("A");
  auto* filter = r->gameObject()->AddComponent<MeshFilter>();
  filter->SetSharedMesh(&cube);
  r->transform()->SetPosition({10, 0, 0});
  r->transform()->SetLocalScale({2, 2, 2});
  const Bounds b = r->bounds();
  // The local box has its centre at 0 and extents of 1. A scale of 2 makes the extents 2, and the
  // move puts the centre at x = 10.
  EXPECT_EQ(b.center, Vec3(10, 0, 0));
  EXPECT_EQ(b.extents, Vec3(2, 2, 2));

  Mesh* own = filter->mesh();
  // Editing the result of mesh() changes the filter's private copy. The shared cube keeps its -1,
  // and later calls return the same copy.
  own->vertices[0].x = -5.0f;
  EXPECT_EQ(cube.vertices[0].x, -1.0f);
  EXPECT_EQ(filter->mesh(), own);
}

TEST_F(RendererTest, CopiesOfAnObjectKeepTheSharedMaterial) {
  MeshRenderer* r = MakeRenderer("A");
  GameObject* copy = Instantiate(r->gameObject());
  auto* copied = copy->GetComponent<MeshRenderer>();
  ASSERT_NE(copied, nullptr);
  // The material is shared by pointer between original and copy, since neither renderer has asked
  // for its own.
  EXPECT_EQ(copied->sharedMaterial(), &shared_);
}

}  // namespace
}  // namespace engine
