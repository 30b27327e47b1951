// The demo scenes' framing on a portrait screen: every mesh the scene draws stays inside its main
// camera's picture while the demo plays (cracks growing, stacks filling, walkers walking). Checked
// on the objects' boxes, so it needs no window.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Text.h"
#include "game/registry/GameClasses.h"
#include "tests/support/RuntimeTest.h"

namespace engine::test {
namespace {

class DemoFraming : public RuntimeTest, public ::testing::WithParamInterface<const char*> {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
  }
  RuntimeOptions Options() const override {
    RuntimeOptions options = RuntimeTest::Options();
    options.screenWidth = 540;  // the window's default size
    options.screenHeight = 960;
    return options;
  }
  // How far each drawn mesh's box has reached, in the main camera's viewport (0..1 is inside).
  struct Reach {
    float left = 0.0f, right = 1.0f, bottom = 0.0f, top = 1.0f;
  };
  void Measure(std::map<std::string, Reach>& reach) const {
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    for (const auto& object : World::Current()->objects()) {
      const GameObject* go = object.get();
      if (!go || !go->activeInHierarchy() || go->IsAsset()) continue;
      for (const auto& c : go->components()) {
        const auto* r = dynamic_cast<const Renderer*>(c.get());
        if (!r || !r->enabled()) continue;
        if (!dynamic_cast<const MeshRenderer*>(r) && !dynamic_cast<const SkinnedMeshRenderer*>(r)) continue;
        const Bounds b = r->bounds();
        Reach& seen = reach[go->name()];
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 sign{corner & 1 ? 1.0f : -1.0f, corner & 2 ? 1.0f : -1.0f, corner & 4 ? 1.0f : -1.0f};
          const Vec3 v = camera->WorldToViewportPoint(b.center + b.extents * sign);
          seen.left = std::min(seen.left, v.x), seen.right = std::max(seen.right, v.x);
          seen.bottom = std::min(seen.bottom, v.y), seen.top = std::max(seen.top, v.y);
        }
      }
    }
  }
};

TEST_P(DemoFraming, EveryObjectStaysInThePicture) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  const int index = Scenes::BuildIndexOf(GetParam());
  ASSERT_GE(index, 0);
  ASSERT_TRUE(Scenes::LoadSceneNow(index));
  std::map<std::string, Reach> reach;
  // Twenty seconds: the stacks fill up, the crack opens and closes, the carrier goes round.
  for (int frame = 0; frame <= 1200; frame += 30) {
    Measure(reach);
    Step(30);
  }
  std::string out;
  for (const auto& [name, r] : reach)
    if (r.left < 0.0f || r.right > 1.0f || r.bottom < 0.0f || r.top > 1.0f)
      out += fmt::format("{} reaches x {:.2f}..{:.2f}, y {:.2f}..{:.2f}\n", name, r.left, r.right, r.bottom, r.top);
  EXPECT_EQ(out, "") << "meshes out of the picture";
}

// A person who opens a demo reads what it is, how to drive it, and a caption at each exhibit.
TEST_P(DemoFraming, SaysWhatItShowsAndHowToDriveIt) {
  ASSERT_TRUE(Scenes::LoadBuildList());
  ASSERT_TRUE(Scenes::LoadSceneNow(Scenes::BuildIndexOf(GetParam())));
  Step(2);
  for (const char* line : {"[UI]/Header/Title", "[UI]/Header/Controls"}) {
    const GameObject* go = GameObject::Find(line);
    ASSERT_NE(go, nullptr) << line;
    const auto* text = go->GetComponent<Text>();
    ASSERT_NE(text, nullptr) << line;
    EXPECT_FALSE(text->text().empty()) << line;
    EXPECT_TRUE(go->activeInHierarchy()) << line;
  }
  int captions = 0;
  for (const auto& object : World::Current()->objects()) {
    const GameObject* go = object.get();
    if (!go || go->IsAsset() || !go->activeInHierarchy()) continue;
    if (const auto* text = go->GetComponent<TextMesh>(); text && !text->text().empty()) ++captions;
  }
  EXPECT_GE(captions, 4) << "captions at the exhibits";
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoFraming, ::testing::Values("Demo/Characters", "Demo/MeshEffects", "Demo/Stacking"),
                         [](const auto& info) { return std::string(info.param).substr(5); });

}  // namespace
}  // namespace engine::test
