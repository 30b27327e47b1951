/*
 * Particle effects are played through the effect manager, and RunFX copies are taken straight from
 * the object pool; both are then watched until they go back. A timed effect returns by itself,
 * while smoke stays until it is recycled by hand. Time passes only through Step(), so the expected
 * moments of return are counted in frames. RunFXTest uses a longer frame, so that a whole lifetime
 * fits into four steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/JsonFieldReader.h"
#include "engine/core/Resources.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/core/Extend.h"
#include "game/core/UpdateManager.h"
#include "game/effects/FXManager.h"
#include "game/effects/RunFX.h"
#include "game/registry/GameClasses.h"
#include "game/resources/ObjectPool.h"
#include "tests/support/RuntimeTest.h"

namespace {

using engine::GameObject;
using ORLEQ::Manager::ObjectPool;

// Fills a component's fields from JSON through the engine's field reader. References that the
// reader leaves in `pending` are dropped on return, so pass only fields that it can set at once.
template <class C> void Configure(C& component, const nlohmann::json& fields) {
  std::vector<engine::PendingRef> pending;
  engine::JsonFieldReader reader(fields, "test", "", pending);
  reader.Read(component, "test");
}

class EffectsTest : public engine::test::RuntimeTest {
protected:
  void SetUp() override {
    RegisterGameClasses();
    RuntimeTest::SetUp();
    UpdateManager::Instance();
  }
  // The shipped manager with its six templates.
  static FXManager* Manager() {
    Extend::Instantiate(engine::Resources::LoadTemplate("Prefabs/FXManager"));
    return FXManager::Instance();
  }
  // The pool's copies of `name` that are out of the pool now.
  static std::vector<GameObject*> Live(const std::string& name) {
    // A copy in use may sit under its holder in the pool or at the top of the scene, so both
    // places are searched. The second loop takes objects without a parent only, which keeps a copy
    // from being counted twice. Copies mounted under some other object are not found.
    std::vector<GameObject*> live;
    if (engine::Transform* holder = ObjectPool::Instance().Root()->transform()->Find(name))
      for (engine::Transform* child : holder->children())
        if (child->gameObject()->activeSelf()) live.push_back(child->gameObject());
    for (GameObject* go : engine::GameObject::FindGameObjectsWithTag("Untagged"))
      if (go->name() == name && !go->transform()->parent()) live.push_back(go);
    return live;
  }
};

TEST_F(EffectsTest, EachPlayIsReturnedAfterItsOwnEmissionDuration) {
  FXManager* fx = Manager();
  const float duration =
      engine::Resources::LoadTemplate("Prefabs/FX/BulletHitFX")->GetComponent<engine::ParticleSystem>()->main.duration;
  // The task engine counts 0.02 s per pass, one pass per frame.
  const int passes = static_cast<int>(duration / 0.02f + 0.5f);
  // The second copy starts one frame after the first. After `passes` frames the first is still
  // out; two frames later it is gone, while the second, at `passes` + 1, remains. The position
  // check then shows that it is the later copy that is left.
  fx->PlayBulletHitFX({1, 2, 3});
  Step(1);
  fx->PlayBulletHitFX({4, 5, 6});
  EXPECT_EQ(Live("BulletHitFX").size(), 2u) << "two copies";
  Step(passes - 1);
  EXPECT_EQ(Live("BulletHitFX").size(), 2u);
  Step(2);
  ASSERT_EQ(Live("BulletHitFX").size(), 1u) << "the first went back after its duration";
  EXPECT_EQ(Live("BulletHitFX")[0]->transform()->position(), engine::Vec3(4, 5, 6));
  Step(2);
  EXPECT_TRUE(Live("BulletHitFX").empty());
  fx->PlayBulletHitFX({7, 7, 7});
  EXPECT_EQ(Live("BulletHitFX").size(), 1u) << "a returned copy is used again";
  EXPECT_TRUE(Live("BulletHitFX")[0]->GetComponent<engine::ParticleSystem>()->isPlaying());
}

TEST_F(EffectsTest, AnEffectWithoutAParticleSystemIsReportedAndReturnedAtOnce) {
  GameObject* go = GameObject::Create("FXManager");
  go->SetActive(false);
  auto* fx = go->AddComponent<FXManager>();
  // Set while the object is inactive, so the manager wakes with its template already in place. The
  // other templates stay unset, which the call to PlayLevelUpFX relies on.
  Configure(*fx, {{"ItemHitFX", {{"asset", "Prefabs/PixelPiece"}}}});
  go->SetActive(true);
  fx->PlayItemHitFX({0, 0, 0});
  EXPECT_TRUE(Logged("Effect template \"PixelPiece\" has no particle system"));
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Live("PixelPiece").empty());
  fx->PlayLevelUpFX({0, 0, 0});  // no template: nothing
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(EffectsTest, SmokeStaysUnderItsMountUntilReturned) {
  FXManager* fx = Manager();
  GameObject* mount = GameObject::Create("Mount");
  mount->transform()->SetPosition({2, 0, 0});
  GameObject* smoke = fx->GetSmokeFX(mount->transform());
  ASSERT_NE(smoke, nullptr);
  EXPECT_EQ(smoke->transform()->parent(), mount->transform());
  EXPECT_EQ(smoke->transform()->localPosition(), engine::Vec3(0, 0, 0));
  // 300 passes of 0.02 s are 6 s, and the smoke is still there: whoever asked for it has to hand
  // it back with RecycleFX().
  Step(300);
  EXPECT_TRUE(smoke->activeSelf()) << "not timed";
  EXPECT_GT(smoke->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
  fx->RecycleFX(smoke);
  EXPECT_FALSE(smoke->activeSelf());
}

class RunFXTest : public EffectsTest {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = EffectsTest::Options();
    options.frameDelta = 0.25f;
    return options;
  }
  // A template of scale 2 with one mesh, a duration of 1 and a curve equal to 1 + its time.
  static RunFX* Template(const nlohmann::json& fields) {
    GameObject* go = GameObject::Create("Puff");
    go->SetActive(false);
    go->transform()->SetLocalScale({2, 2, 2});
    GameObject* mesh = GameObject::Create("Mesh");
    mesh->transform()->SetParent(go->transform());
    mesh->AddComponent<engine::MeshRenderer>();
    auto* fx = go->AddComponent<RunFX>();
    nlohmann::json all = {{"duration", 1}, {"scaleCurve", {{"keys", {{0, 1, 1, 1}, {1, 2, 1, 1}}}}}};
    // Replaces whole top-level entries, so a caller's own scaleCurve would take the place of the
    // default one entirely. The check is needed because update() throws on a value that is not an
    // object.
    if (fields.is_object()) all.update(fields);
    Configure(*fx, all);
    // Copies of an active object start active, as copies of a template asset do; the template
    // itself is never woken, so it never ticks.
    go->SetActive(true);
    return fx;
  }
};

// With 0.25 s per frame and a duration of 1, the template's scale of 2 gives 2.5, 3.0 and 3.5 in
// the first three frames. The fourth ends the lifetime before scaling, so the copy goes back at
// 3.5 and not at 4.
TEST_F(RunFXTest, ItScalesAlongItsCurveAndGoesBackWhenItsLifetimeEnds) {
  RunFX* fx = ObjectPool::Instance().Instantiate(Template(nlohmann::json::object()), {0, 0, 0}, engine::kQuatIdentity);
  ASSERT_NE(fx, nullptr);
  for (const float age : {0.25f, 0.5f, 0.75f}) {
    Step(1);
    EXPECT_NEAR(fx->transform()->localScale().x, 2.0f * (1.0f + age), 1e-4f) << age;
  }
  Step(1);
  EXPECT_FALSE(fx->gameObject()->activeSelf()) << "back in the pool";
  EXPECT_NEAR(fx->transform()->localScale().x, 3.5f, 1e-4f) << "not scaled in its last tick";
}

// The renderer has no material, so the effective colour comes from its property block. A fixed
// colour keeps its alpha of 0.5, while a random one is checked by its alpha alone.
TEST_F(RunFXTest, ColoursGoThroughTheSharedBlockWithAlphaOneWhenRandom) {
  const int id = engine::Shader::PropertyToID("_BaseColor");
  const struct {
    bool random;
    float alpha;
  } cases[] = {{false, 0.5f}, {true, 1.0f}};
  for (const auto& c : cases) {
    RunFX* fx = ObjectPool::Instance().Instantiate(
        Template({{"color", {0.2, 0.6, 0.4, 0.5}}, {"randomColor", c.random}}), {0, 0, 0}, engine::kQuatIdentity);
    auto* renderer = fx->GetComponentInChildren<engine::MeshRenderer>();
    ASSERT_TRUE(renderer->HasPropertyBlock());
    EXPECT_FLOAT_EQ(renderer->EffectiveColor(0, id).a, c.alpha) << c.random;
    EXPECT_EQ(renderer->sharedMaterial(), nullptr) << "no material copies";
  }
}

}  // namespace
