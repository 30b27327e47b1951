/*
 * Loads scenes from the test content's build list and checks what appears, what survives a change
 * and when it happens. LoadSceneNow swaps scenes inside the call, while LoadScene waits for the
 * end of the frame that Step runs. Objects that should vanish are watched through Refs, or looked
 * up again by name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scenes.h"
#include "tests/engine/core/CoreTest.h"
#include "tests/engine/core/TestComponents.h"

namespace engine::test {
namespace {

// The component types are registered before any scene loads, because the scenes hold Turret and
// Aim components.
class SceneTest : public CoreTest {
protected:
  void SetUp() override {
    CoreTest::SetUp();
    RegisterTestComponents();
    ASSERT_TRUE(Scenes::LoadBuildList());
  }
};

TEST_F(SceneTest, BuildListNamesTheScenesInOrder) {
  EXPECT_EQ(Scenes::sceneCountInBuildSettings(), 3);
  EXPECT_EQ(Scenes::buildList(), (std::vector<std::string>{"Title", "Arena", "Broken"}));
  EXPECT_EQ(Scenes::BuildIndexOf("Arena"), 1);
  EXPECT_EQ(Scenes::BuildIndexOf("Nowhere"), -1);
  EXPECT_EQ(Scenes::activeSceneIndex(), -1);
}

TEST_F(SceneTest, LoadingBuildsTheObjectsWakesThemAndResolvesReferencesAcrossRoots) {
  std::vector<int> loaded;
  const Callback<void(int)> listener([&loaded](int index) { loaded.push_back(index); });
  Scenes::sceneLoaded() += listener;
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  // The listener writes to a local vector, so it is taken off the event before that vector goes
  // out of scope.
  Scenes::sceneLoaded() -= listener;

  EXPECT_EQ(loaded, std::vector<int>{0});
  EXPECT_EQ(Scenes::activeSceneName(), "Title");
  EXPECT_EQ(Scenes::activeSceneIndex(), 0);
  GameObject* keeper = GameObject::Find("Keeper");
  ASSERT_NE(keeper, nullptr);
  Turret* turret = keeper->GetComponent<Turret>();
  // Awake has run by the time the load returns, whereas Start waits for the first frame, as the
  // check after Step shows.
  EXPECT_EQ(turret->awakes, 1);
  EXPECT_EQ(turret->muzzle.get(), GameObject::Find("Logo/Glow")->transform());
  EXPECT_EQ(GameObject::Find("Spawner")->GetComponent<Aim>()->turret.get(), turret);
  Step();
  EXPECT_EQ(turret->starts, 1);
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(SceneTest, SceneChangeAtTheEndOfTheFrameKeepsPersistentObjects) {
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  GameObject* keeper = GameObject::Find("Keeper");
  Object::DontDestroyOnLoad(keeper);
  const Ref<GameObject> logo(GameObject::Find("Logo"));
  const Ref<Turret> kept(keeper->GetComponent<Turret>());
  // Made by code and not by the scene file, yet it goes with the scene because it was not marked
  // persistent.
  GameObject* made = GameObject::Create("made at run time");

  Scenes::LoadScene("Arena");
  EXPECT_EQ(Scenes::activeSceneName(), "Title") << "the load waits for the end of the frame";
  EXPECT_TRUE(logo);
  const Ref<GameObject> madeRef(made);
  Step();

  EXPECT_EQ(Scenes::activeSceneName(), "Arena");
  EXPECT_FALSE(logo);
  EXPECT_FALSE(madeRef);
  EXPECT_EQ(GameObject::Find("Spawner"), nullptr);
  ASSERT_TRUE(kept);
  EXPECT_TRUE(keeper->IsPersistent());
  EXPECT_FALSE(kept->muzzle) << "it pointed into the old scene";
  GameObject* boss = GameObject::Find("Boss");
  ASSERT_NE(boss, nullptr);
  EXPECT_EQ(boss->GetComponent<Turret>()->damage, 3);
  EXPECT_EQ(GameObject::FindWithTag("Ground"), GameObject::Find("Floor"));
  // The three roots are the persistent Keeper and the two that Arena brings.
  EXPECT_EQ(runtime_->world().roots().size(), 3u);
}

TEST_F(SceneTest, PersistentComponentKeepsItsObject) {
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  // Marking a component counts as marking its object, so Spawner stays while the unmarked Keeper
  // goes.
  Object::DontDestroyOnLoad(GameObject::Find("Spawner")->GetComponent<Aim>());
  ASSERT_TRUE(Scenes::LoadSceneNow(1));
  EXPECT_NE(GameObject::Find("Spawner"), nullptr);
  EXPECT_EQ(GameObject::Find("Keeper"), nullptr);
}

TEST_F(SceneTest, MarkingAChildKeepsItsWholeHierarchy) {
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  // Glow is a child, so keeping it means keeping its root Logo; the full path must still resolve
  // after the change.
  Object::DontDestroyOnLoad(GameObject::Find("Logo/Glow"));
  ASSERT_TRUE(Scenes::LoadSceneNow(1));
  EXPECT_NE(GameObject::Find("Logo/Glow"), nullptr);
}

TEST_F(SceneTest, ReloadingASceneMakesFreshObjects) {
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  const Ref<GameObject> first(GameObject::Find("Logo"));
  ASSERT_TRUE(Scenes::LoadSceneNow(0));
  EXPECT_FALSE(first);
  EXPECT_NE(GameObject::Find("Logo"), nullptr);
  // Three roots and not six: the first load's objects were removed before the second set was
  // counted.
  EXPECT_EQ(runtime_->world().roots().size(), 3u);
}

}  // namespace
}  // namespace engine::test
