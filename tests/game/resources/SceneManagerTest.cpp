/*
 * Checks which level template the SceneManager puts into play and how it swaps levels. Each test
 * prepares the stored level number, the template list or the editor's test level, then starts the
 * game and reads the current level's name, the game state and the number of logged errors. The
 * stored number counts from zero and wraps around the list, while a test level counts from one and
 * takes precedence over it.
 */
#include <gtest/gtest.h>

#include "game/core/PlayerPrefsHelp.h"
#include "tests/game/gameplay/LevelTest.h"

namespace run_test {
namespace {

class SceneManagerTest : public LevelTest {};

TEST_F(SceneManagerTest, StoredLevelPicksTemplateModuloCount) {
  PlayerPrefsHelp::Save(LevelManager::LevelKey, 7);
  Loader({1, 2, 3});
  Boot();
  EXPECT_EQ(CurName(), "Level_2") << "7 mod 3 = 1";
  EXPECT_EQ(GameManager::State(), GameState::Ready);
  EXPECT_TRUE(Logged("游戏状态：切换Pause"));
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(SceneManagerTest, CounterChangesSwapPooledLevels) {
  // 2 mod 3 = 2 picks the third template, so one step forward is enough to wrap around.
  PlayerPrefsHelp::Save(LevelManager::LevelKey, 2);
  Loader({1, 2, 3});
  Boot();
  Level* third = SceneManager::Instance()->curLevel();
  ASSERT_EQ(CurName(), "Level_3");
  // Recording begins after the start-up, so the list below holds only the changes caused by the
  // swap.
  RecordStates();

  // The counter goes from 2 to 3, and 3 mod 3 = 0 selects the first template.
  LevelManager::Instance().NextLevel();  // past the last template
  EXPECT_EQ(CurName(), "Level_1") << "wraps around";
  EXPECT_EQ(states_, (std::vector<GameState>{GameState::Pause, GameState::Ready}));
  EXPECT_FALSE(third->gameObject()->activeSelf()) << "the old level waits in its pool";
  Level* first = SceneManager::Instance()->curLevel();

  LevelManager::Instance().LastLevel();
  EXPECT_EQ(CurName(), "Level_3");
  EXPECT_EQ(SceneManager::Instance()->curLevel(), third) << "its pool hands the same level out again";
  EXPECT_TRUE(third->gameObject()->activeSelf());
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

TEST_F(SceneManagerTest, GetLevelsListsNoneThenTemplates) {
  SceneManager* loader = Loader({2, 1});
  // "None" takes index 0, which is why a test level of 1 means the first template. The names
  // follow the order of the list and are not sorted.
  EXPECT_EQ(loader->GetLevels(), (std::vector<std::string>{"None", "Level_2", "Level_1"}));
}

TEST_F(SceneManagerTest, TestLevelHonouredOnlyAsEditor) {
  // Passing 0 turns on editor behaviour without choosing a level, which leaves the decision to
  // testLevelIndex.
  SceneManager::SetEditorTestLevel(0);  // as the editor, with the scene's own choice
  SceneManager* loader = Loader({1, 2, 3});
  loader->testLevelIndex = 2;
  Boot();
  EXPECT_EQ(CurName(), "Level_2");
  EXPECT_EQ(GameManager::State(), GameState::Ready);
  EXPECT_TRUE(Logged("<color=#00FFFF>进入测试关卡 => Level_2 (Level)</color>")) << log_->Text();

  Switch(GameState::Complete);
  LevelManager::Instance().NextLevel();
  EXPECT_EQ(CurName(), "Level_2") << "winning does not move to another template";
  EXPECT_EQ(GameManager::State(), GameState::Ready);
}

TEST_F(SceneManagerTest, TestLevelIgnoredWithoutEditor) {
  SceneManager* loader = Loader({1, 2, 3});
  // The same field as in the test above, but with no SetEditorTestLevel call before it, so the
  // stored level decides.
  loader->testLevelIndex = 2;
  Boot();
  EXPECT_EQ(CurName(), "Level_1");
  EXPECT_FALSE(Logged("进入测试关卡"));
}

TEST_F(SceneManagerTest, ProgramFlagChoosesTheTestLevel) {
  SceneManager::SetEditorTestLevel(3);
  Loader({1, 2, 3});
  Boot();
  EXPECT_EQ(CurName(), "Level_3");
}

TEST_F(SceneManagerTest, EmptyListIsOneError) {
  Loader({});
  Place("Player.json");
  GameManager::Instance();
  // Many frames are run so that an error repeated in each of them would push the count above 1.
  Step(30);
  EXPECT_EQ(GameManager::State(), GameState::None);
  EXPECT_EQ(SceneManager::Instance()->curLevel(), nullptr);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
}

TEST_F(SceneManagerTest, TestLevelBeyondTheListIsOneError) {
  // The list has just two templates. An index past its end is reported and not wrapped around,
  // unlike a stored level.
  SceneManager::SetEditorTestLevel(3);
  Loader({1, 2});
  Place("Player.json");
  GameManager::Instance();
  Step(30);
  EXPECT_EQ(GameManager::State(), GameState::None);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged("test level 3")) << log_->Text();
}

TEST_F(SceneManagerTest, NegativeStoredLevelPlaysTheFirst) {
  // A plain remainder of a negative number could give a negative index in C++, so this input needs
  // its own handling: one error, then the first template.
  PlayerPrefsHelp::Save(LevelManager::LevelKey, -4);
  Loader({1, 2, 3});
  Boot();
  EXPECT_EQ(CurName(), "Level_1");
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged("stored level -4 is negative"));
}

TEST_F(SceneManagerTest, BrokenTemplateIsSkippedWithOneError) {
  PlaceLevelsFile("BrokenLevels.json");
  Boot();
  // The name shows that one template was passed over, and the state shows that start-up still
  // reached Ready.
  EXPECT_EQ(CurName(), "Level_2") << "the next template stands in";
  EXPECT_EQ(GameManager::State(), GameState::Ready);
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged("Levels/NoSuchLevel")) << log_->Text();
}

}  // namespace
}  // namespace run_test
