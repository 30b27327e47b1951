// The mesh effects demo scene, headless, with a scripted pointer: the crack opens and closes, the
// ground dents, the handles edit their mesh, the shelf is merged, the avatar is built and the
// blade cuts the boxes under it when pressed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/effects/Crack.h"
#include "game/effects/CrackControl.h"
#include "game/effects/DeformPusher.h"
#include "game/effects/MeshDeformer.h"
#include "game/effects/ModelMeshEditor.h"
#include "tests/game/effects/MeshEffectsTest.h"

namespace effects_test {
namespace {

// Adds nothing to the base fixture; it gives the scene run a suite name of its own.
class MeshEffectsScene : public MeshEffectsTest {};

TEST_F(MeshEffectsScene, EveryEffectRunsAndTheBladeCutsOnAPress) {
  engine::ScriptedInput script;
  // Small sideways moves tilt the blade a few degrees; a press cuts.
  script.PointerMove(20, 10, 0).PointerMove(40, 30, 0);
  script.PointerDown(100, 30, 0).PointerUp(101);
  runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(script));
  ASSERT_TRUE(engine::Scenes::LoadBuildList());
  const int scene = engine::Scenes::BuildIndexOf("Demo/MeshEffects");
  ASSERT_GE(scene, 0);
  ASSERT_TRUE(engine::Scenes::LoadSceneNow(scene));

  auto* crack = engine::GameObject::Find("CrackLine")->GetComponent<CrackControl>();
  auto* ground = engine::GameObject::Find("DentGround")->GetComponent<MeshDeformer>();
  auto* editor = engine::GameObject::Find("EditableBox")->GetComponent<ModelMeshEditor>();
  engine::Transform* blade = engine::GameObject::Find("Blade")->transform();
  const float bladeTilt = blade->eulerAngles().z;
  const std::vector<engine::Vec3> editedBefore = engine::Resources::LoadMesh("Demo/Meshes/Cube")->vertices;

  Step(60);
  EXPECT_NE(blade->eulerAngles().z, bladeTilt);
  EXPECT_EQ(crack->Cracks().size(), 5u);
  EXPECT_GT(crack->Cracks()[0]->GetBlendShape(1), 0.0f);
  EXPECT_NE(engine::GameObject::Find("SplitBoxB"), nullptr);

  Step(60);  // past the press
  for (const char* cut : {"SplitBoxA", "SplitBoxB", "SplitBoxC"})
    EXPECT_EQ(engine::GameObject::Find(cut), nullptr) << cut;
  EXPECT_NE(engine::GameObject::Find("FarBox"), nullptr);
  for (const char* half : {"SplitBoxA_Upper", "SplitBoxB_Lower", "SplitBoxC_Upper"}) {
    engine::GameObject* go = engine::GameObject::Find(half);
    ASSERT_NE(go, nullptr) << half;
    EXPECT_EQ(go->layer(), 9);
    ASSERT_NE(go->GetComponent<engine::Rigidbody>(), nullptr);
  }
  const engine::Vec3 upper = engine::GameObject::Find("SplitBoxB_Upper")->transform()->position();
  const engine::Vec3 lower = engine::GameObject::Find("SplitBoxB_Lower")->transform()->position();
  EXPECT_GT(glm::length(upper - lower), 0.1f);  // blown apart

  Step(60 * 6);  // the crack closes after five seconds open
  EXPECT_TRUE(crack->Cracks().empty());
  bool dented = false;
  for (const engine::Vec3& v : ground->GetMesh()->vertices) dented = dented || v.y < 0.3f - 1e-3f;
  EXPECT_TRUE(dented);
  EXPECT_EQ(editor->positionObjList.size(), 8u);
  EXPECT_NE(editor->mesh()->vertices, editedBefore);
  float reach = 0.0f;  // the pulled corners stand out far enough to be seen, not just the handles' own step
  for (const engine::Vec3& v : editor->mesh()->vertices) reach = std::max(reach, glm::length(v));
  EXPECT_GT(reach, 1.1f);  // a corner of the unit cube is 0.87 out

  engine::Transform* shelf = engine::GameObject::Find("CombinedShelf")->transform();
  ASSERT_NE(shelf->Find("Painted"), nullptr);
  EXPECT_FALSE(shelf->Find("BoxA")->gameObject()->activeSelf());
  EXPECT_TRUE(shelf->Find("BoxD")->gameObject()->activeSelf());

  auto* avatar = engine::GameObject::Find("AvatarSkeleton")->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->sharedMaterials().size(), 1u);
  EXPECT_EQ(avatar->bones().size(), 4u);
  EXPECT_FALSE(engine::GameObject::Find("AvatarParts")->transform()->Find("Body")->gameObject()->activeSelf());

  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

}  // namespace
}  // namespace effects_test
