// The tutorial's first step asks for a touch to start: one touch ends the step and starts the run
// on the shipped first level. A test level (one without a swinging row: nothing else is ticked
// between the guide window and the main window there) shows no tutorial, whose steps are the first
// level's, and leaves its stored progress alone; the touch starts its run just the same.
#include <optional>
#include <ostream>

#include "engine/input/ScriptedInput.h"
#include "game/core/PlayerPrefsHelp.h"
#include "engine/ui/CanvasGroup.h"
#include "game/guide/GuideManager.h"
#include "game/guide/GuidePanel.h"
#include "game/ui/framework/UIManager.h"
#include "tests/integration/CampaignTest.h"

namespace campaign_test {
namespace {

using ORLEQ::Manager::GuideManager;

struct Start {
  const char* name;
  std::optional<int> testLevel;
  int stepsDone;  // the stored tutorial progress after the touch
};
void PrintTo(const Start& start, std::ostream* out) { *out << start.name; }

class FirstTouchRun : public CampaignTest, public ::testing::WithParamInterface<Start> {};

TEST_P(FirstTouchRun, OneTouchEndsTheFirstStepAndStartsTheRun) {
  Boot(GetParam().testLevel);
  ASSERT_TRUE(RunUntil(GameState::Ready)) << log_->Text();
  // The first step is up once the loading window is gone.
  for (int i = 0; i < 60; ++i) Step();
  ASSERT_EQ(GameManager::State(), GameState::Ready);
  const engine::CanvasGroup* dialog = ORLEQ::Manager::UIManager::Instance().Get<GuidePanel>()->DialogGroupControl();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->alpha() > 0.0f, GetParam().stepsDone > 0) << "the first step's dialog is up";
  const int frame = runtime_->frameCount() + 1;
  runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(
      engine::ScriptedInput().PointerDown(frame, 540, 800).PointerUp(frame + 3)));
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(PlayerPrefsHelp::GetInt(GuideManager::GuideIndexKey, 0), GetParam().stepsDone);
  EXPECT_EQ(GameManager::State(), GameState::Playing) << "and started the run";
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstTouchRun,
                         ::testing::Values(Start{"TheFirstLevel", std::nullopt, 1}, Start{"TestLevel2", 2, 0}),
                         [](const ::testing::TestParamInfo<Start>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace campaign_test
