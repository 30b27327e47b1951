/*
 * Tests PlayerPrefsHelp as a front for the runtime's settings: defaults for absent keys, storing
 * and deleting, an explicit save to disk, and the ids built from a component's place in the
 * hierarchy.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/core/PlayerPrefsHelp.h"
#include "tests/support/RuntimeTest.h"
#include "tests/support/TempDir.h"

namespace {

class Probe : public engine::MonoBehaviour {};

class PlayerPrefsHelpTest : public engine::test::RuntimeTest {};

TEST_F(PlayerPrefsHelpTest, AbsentKeysGiveTheirDefaults) {
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Level", 0), 0);
  // Without an explicit default an absent int gives 1, while strings and floats fall back to empty
  // and zero.
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Income"), 1);
  EXPECT_EQ(PlayerPrefsHelp::GetString("Name"), "");
  EXPECT_EQ(PlayerPrefsHelp::GetFloat("Volume"), 0.0f);
  EXPECT_FALSE(PlayerPrefsHelp::Exist("Level"));
}

TEST_F(PlayerPrefsHelpTest, StoresEachTypeAndDeletes) {
  PlayerPrefsHelp::Save("Money", 250);
  PlayerPrefsHelp::Save("Name", "车");
  PlayerPrefsHelp::Save("Volume", 0.5f);
  EXPECT_EQ(PlayerPrefsHelp::GetInt("Money", 0), 250);
  EXPECT_EQ(PlayerPrefsHelp::GetString("Name"), "车");
  EXPECT_EQ(PlayerPrefsHelp::GetFloat("Volume"), 0.5f);

  PlayerPrefsHelp::DeleteKey("Money");
  EXPECT_FALSE(PlayerPrefsHelp::Exist("Money"));
  EXPECT_TRUE(PlayerPrefsHelp::Exist("Name"));
  PlayerPrefsHelp::DeleteAll();
  EXPECT_FALSE(PlayerPrefsHelp::Exist("Name"));
}

TEST(PlayerPrefsHelpStore, ExplicitSaveReachesTheFileBeforeTheFrameEnds) {
  engine::test::TempDir dir;
  // The test makes its own runtime with a data directory so that there is a file to inspect.
  engine::Runtime runtime(engine::RuntimeOptions{.dataDir = dir.path()});
  PlayerPrefsHelp::Save("Level", 3);
  PlayerPrefsHelp::Save();

  // No frame has been stepped and the runtime is still alive, so the value can be in the file only
  // because of the Save() call above.
  engine::Settings reader;
  ASSERT_TRUE(reader.Open(dir.path() / "settings.db"));
  EXPECT_EQ(reader.GetInt("Level", 0), 3);
}

// The id is the name, followed by the name and each ancestor below the top one with "_" after it,
// less the last character. "Box" + "Box_" + "Room_" becomes "BoxBox_Room". A lone "Box" adds
// nothing, so the cut takes its own last letter.
TEST_F(PlayerPrefsHelpTest, ComponentIdRepeatsTheNameAndSkipsTheTopAncestor) {
  const struct {
    std::vector<const char*> chain;  // top first, the component's object last
    const char* expected;
  } cases[] = {
      {{"World", "Room", "Box"}, "BoxBox_Room"}, {{"Box"}, "Bo"}, {{"Room", "Box"}, "BoxBox"},
      {{"A", "B", "C", "D"}, "DD_C_B"},          {{""}, ""},  // nothing to cut
  };
  for (const auto& c : cases) {
    engine::Transform* parent = nullptr;
    engine::GameObject* go = nullptr;
    for (const char* name : c.chain) {
      go = engine::GameObject::Create(name);
      // The first object gets a null parent and so becomes the top of the chain.
      go->transform()->SetParent(parent);
      parent = go->transform();
    }
    EXPECT_EQ(PlayerPrefsHelp::GetComponentID(go->AddComponent<Probe>()), c.expected);
  }
}

}  // namespace
