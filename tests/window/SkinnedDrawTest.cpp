// Skinned meshes in a real window: drawn as their bones and blend shapes pose them now, not as
// stored, on the shipped demo body and crack segment; posed meshes that change size or break.

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/characters/LimbsIK.h"
#include "game/effects/Crack.h"
#include "tests/window/WindowTest.h"

namespace engine::test {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

class SkinnedDraw : public WindowTest {
protected:
  RuntimeOptions Options() const override {
    RuntimeOptions options = WindowTest::Options();
    options.contentDir = PIXELWAY_CONTENT_DIR;
    return options;
  }
  // An orthographic camera `size` units high (half) looking at `at` from `back` away.
  Camera* CameraAt(Vec3 at, Vec3 back, Vec3 euler, float size, Color background) {
    GameObject* go = World::Current()->CreateGameObject("Camera");
    go->SetTag(Camera::kMainCameraTag);
    go->transform()->SetPosition(at + back);
    go->transform()->SetEulerAngles(euler);
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(size);
    camera->SetBackgroundColor(background);
    World::Current()->CreateGameObject("Light")->AddComponent<Light>();
    return camera;
  }
  // The screen region around a world point, `half` units each way.
  static Region Around(const Camera& camera, Vec3 world, float half) {
    const Vec3 lo = camera.WorldToViewportPoint(world - Vec3(half, half, half));
    const Vec3 hi = camera.WorldToViewportPoint(world + Vec3(half, half, half));
    return {std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y)};
  }
};

TEST_F(SkinnedDraw, AnArmMovedByIKDrawsWhereTheBindPoseHadNone) {
  const Camera* camera = CameraAt({0.0f, 1.1f, 0.0f}, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, 1.2f, Color::black);
  GameObject* body = Instantiate(Resources::LoadTemplate("Demo/Characters/Body"));
  ASSERT_NE(body, nullptr);
  auto* skin = body->transform()->Find("Mesh")->GetComponent<SkinnedMeshRenderer>();
  ASSERT_NE(skin, nullptr);
  // Up and out to the side: no part of the body stands there in the bind pose.
  const Vec3 reach{0.6f, 1.85f, 0.0f};
  const Picture bind = Shot();
  EXPECT_TRUE(Shows(bind, Around(*camera, reach, 0.05f), kBlack, 0.99, 8)) << "nothing there in the bind pose";
  EXPECT_FALSE(skin->bounds().Contains(reach));
  const Vec3 elbow = body->transform()->Find("Hips/Spine/Chest/RightUpperArm/RightLowerArm")->position();
  const Region lowered = Around(*camera, elbow, 0.02f);
  EXPECT_TRUE(ShowsNoMore(bind, lowered, kBlack, 0.2, 8)) << "the hanging arm";

  body->SetActive(false);
  auto* limb = body->AddComponent<LimbsIK>();
  limb->goal = AvatarIKGoal::RightHand;
  limb->targetPoint = GameObject::Create("Target")->transform();
  limb->targetPoint->SetPosition(reach);
  body->SetActive(true);
  runtime_->Step();
  const Vec3 hand = body->GetComponent<Animator>()->GetBoneTransform(HumanBodyBones::RightHand)->position();
  ASSERT_LT(glm::length(hand - reach), 0.01f) << "the IK pass moved the hand";
  const Picture raised = Shot();
  EXPECT_TRUE(ShowsNoMore(raised, Around(*camera, reach, 0.03f), kBlack, 0.2, 8)) << "the raised hand";
  EXPECT_TRUE(Shows(raised, lowered, kBlack, 0.99, 8)) << "the arm no longer hangs";
  // The box a camera frames by is the pose's.
  EXPECT_TRUE(skin->bounds().Contains(hand));
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(SkinnedDraw, TheCrackDrawsOpenOnlyWhereItsBlendShapesOpenIt) {
  // From above, on white: the tear shows as whatever is not white.
  const Camera* camera = CameraAt({0.0f, 0.0f, 1.0f}, {0.0f, 10.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, 1.5f, Color::white);
  GameObject* segment = Instantiate(Resources::LoadTemplate("Demo/Effects/CrackSegment"));
  ASSERT_NE(segment, nullptr);
  auto* crack = segment->GetComponent<Crack>();
  ASSERT_NE(crack, nullptr);
  ASSERT_EQ(crack->blendShapeCount, 5);
  // The segment runs 2 units along z, its tear zigzagging through corners half a unit apart:
  // points on the tear between the first two corners, at the middle one, between the last two.
  const Region nearEnd = Around(*camera, {0.04f, 0.0f, 0.25f}, 0.04f);
  const Region middle = Around(*camera, {-0.08f, 0.0f, 1.0f}, 0.04f);
  const Region farEnd = Around(*camera, {0.04f, 0.0f, 1.75f}, 0.04f);

  struct Case {
    const char* name;
    float open[5];  // each corner's opening, 0 closed .. 100 open
    bool nearOpen, middleOpen, farOpen;
  };
  const Case cases[] = {
      {"closed", {0, 0, 0, 0, 0}, false, false, false},
      {"open", {100, 100, 100, 100, 100}, true, true, true},
      {"open to the middle", {100, 100, 100, 0, 0}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int j = 0; j < 5; ++j) crack->SetBlendShape(j, c.open[j]);
    const Picture p = Shot();
    for (auto [region, open] : {std::pair{nearEnd, c.nearOpen}, {middle, c.middleOpen}, {farEnd, c.farOpen}}) {
      if (open) EXPECT_TRUE(ShowsNoMore(p, region, kWhite, 0.1, 8));
      else EXPECT_TRUE(Shows(p, region, kWhite, 0.99, 8));
    }
  }
  EXPECT_EQ(ErrorCount(), 0);
}

// A posed mesh: a flat rectangle from x0 to x1, y -1 to 1, with one blend shape that leaves it
// as it is, so it is drawn from its bake.
std::unique_ptr<Mesh> PosedRectangle(const char* name, float x0, float x1, int extraVertices = 0) {
  auto mesh = std::make_unique<Mesh>();
  mesh->SetName(name);
  mesh->vertices = {{x0, -1, 0}, {x1, -1, 0}, {x1, 1, 0}, {x0, 1, 0}};
  mesh->vertices.insert(mesh->vertices.end(), static_cast<std::size_t>(extraVertices), Vec3(0.0f));
  mesh->triangles = {0, 2, 1, 0, 3, 2};
  mesh->AddBlendShapeFrame("Still", 100.0f, std::vector<Vec3>(mesh->vertices.size(), Vec3(0.0f)));
  mesh->RecalculateBounds();
  return mesh;
}

TEST_F(SkinnedDraw, APosedMeshSwappedForAnotherSizeOrABrokenOneIsRedrawnOrReported) {
  CameraAt({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -10.0f}, {0.0f, 0.0f, 0.0f}, 1.2f, Color::black);
  Material red;
  red.SetColor(Color::red);
  auto* renderer = World::Current()->CreateGameObject("Posed")->AddComponent<SkinnedMeshRenderer>();
  renderer->SetSharedMaterial(&red);
  constexpr Region kLeft{0.05f, 0.2f, 0.45f, 0.8f}, kRight{0.55f, 0.2f, 0.95f, 0.8f};
  constexpr Color32 kRed{255, 0, 0, 255};

  const auto left = PosedRectangle("Left", -1.0f, 0.0f);
  renderer->SetSharedMesh(left.get());
  Picture p = Shot();
  EXPECT_TRUE(Shows(p, kLeft, kRed, 0.99, 8));
  EXPECT_TRUE(Shows(p, kRight, kBlack, 0.99, 8));

  // More vertices than the buffer holds: it grows, and the new shape is drawn.
  const auto right = PosedRectangle("Right", 0.0f, 1.0f, 2);
  renderer->SetSharedMesh(right.get());
  p = Shot();
  EXPECT_TRUE(Shows(p, kLeft, kBlack, 0.99, 8));
  EXPECT_TRUE(Shows(p, kRight, kRed, 0.99, 8));

  // Triangles naming a vertex that is not there: not drawn, said once under the mesh's name.
  const auto broken = PosedRectangle("Broken", -1.0f, 1.0f);
  broken->triangles[4] = 9;
  renderer->SetSharedMesh(broken.get());
  for (int frame = 0; frame < 2; ++frame) {
    p = Shot();
    EXPECT_TRUE(ShowsNoMore(p, kWholeScreen, kRed, 0.001, 8));
  }
  EXPECT_TRUE(Logged("render: mesh \"Broken\" has triangles that name missing vertices; not drawn"));
  EXPECT_EQ(log_->Text().find("Broken"), log_->Text().rfind("Broken")) << "said once";

  // Mended, it is drawn again.
  broken->triangles[4] = 3;
  p = Shot();
  EXPECT_TRUE(Shows(p, kWholeScreen, kRed, 0.7, 8));
}

}  // namespace
}  // namespace engine::test
