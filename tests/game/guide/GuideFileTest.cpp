// Reading the guide file: attribute parsing, the document element under the kept declaration,
// a missing or malformed file, and the stored index that decides whether anything starts.
#include <gtest/gtest.h>

#include "game/core/PlayerPrefsHelp.h"
#include "tests/game/guide/GuideTest.h"

namespace guide_test {
namespace {

using ORLEQ::Manager::GuideManager;

TEST_F(GuideTest, StepsAreReadInOrderWithTheirAttributesParsed) {
  // The button has to exist, and the file has to be written, before the scene starts, because the
  // target path is resolved to an object while the guide is being read.
  engine::GameObject* button = WindowTarget("StartButton", {540, 400}, {200, 100});
  WriteGuide(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment before the document element -->
<Data>
  <First ID="7" GuideCompleteType="1" ShowMaskOrBg="1" Dialog="Tap here" GuideDialogDirection="2"
         ArrowTargetPath="[UI]/StartButton" ReachDistance="1.5" ControlByIGuide="1"/>
  <!-- a comment between steps -->
  <Second ID="x" GuideCompleteType="2" ShowMaskOrBg="2" ArrowTargetPath="Nowhere" ReachDistance="far" ControlByIGuide="2"/>
  <Third/>
</Data>)");
  GuideManager* manager = StartGuideScene();
  const auto& infos = manager->Infos();
  ASSERT_EQ(infos.size(), 3u) << "comments are no steps";

  const GuideInfo& first = *infos[0];
  EXPECT_EQ(first.ID, 7);
  EXPECT_EQ(first.completeType, GuideCompleteType::UIWorld);
  EXPECT_TRUE(first.isShowBg);
  EXPECT_EQ(first.dialog, "Tap here");
  EXPECT_EQ(first.dialogDirection, GuideDialogDirection::Down);
  EXPECT_EQ(first.arrowTarget.get(), button) << "a hierarchy path";
  EXPECT_FLOAT_EQ(first.reachDistance, 1.5f);
  EXPECT_TRUE(first.controlByIGuide);

  // Every attribute here is present but of no use: the ID and the distance are not numbers, the
  // path leads to no object and the flags are 2. Each falls back to zero, null or false, and the
  // error count below shows that none of it is reported.
  const GuideInfo& second = *infos[1];
  EXPECT_EQ(second.ID, 0) << "a text that is no number reads as 0";
  EXPECT_EQ(second.completeType, GuideCompleteType::TDWorld);
  EXPECT_FALSE(second.isShowBg) << "only 1 is true";
  EXPECT_FALSE(second.arrowTarget);
  EXPECT_FLOAT_EQ(second.reachDistance, 0.0f);
  EXPECT_FALSE(second.controlByIGuide);

  const GuideInfo& third = *infos[2];
  EXPECT_EQ(third.completeType, GuideCompleteType::None) << "missing attributes read as empty text";
  EXPECT_EQ(third.dialog, "");
  EXPECT_EQ(third.dialogDirection, GuideDialogDirection::None);
  EXPECT_EQ(ErrorCount(), 0);
}

TEST_F(GuideTest, AMissingFileShowsNothingAndSaysNothing) {
  WindowTarget("StartButton", {540, 400}, {200, 100});
  GuideManager* manager = StartGuideScene();
  Step(5);
  EXPECT_TRUE(manager->Infos().empty());
  EXPECT_TRUE(log_->Entries().empty()) << log_->Text();
  // Nothing may be stored either, or a guide file added later could be taken as already begun.
  EXPECT_FALSE(PlayerPrefsHelp::Exist(GuideManager::GuideIndexKey));
}

TEST_F(GuideTest, AMalformedFileIsOneErrorLineWithItsPositionAndShowsNothing) {
  // The Step element is never closed, so the parser runs into the closing Data tag inside it. The
  // log line is matched by the file path and the colon after it, which leads into the position.
  WriteGuide("<?xml version=\"1.0\"?>\n<Data>\n  <Step ID=\"1\" GuideCompleteType=\"1\"\n</Data>\n");
  GuideManager* manager = StartGuideScene();
  Step(5);
  EXPECT_TRUE(manager->Infos().empty());
  EXPECT_EQ(ErrorCount(), 1) << log_->Text();
  EXPECT_TRUE(Logged(GuideManager::GuideDataPath() + ":")) << log_->Text();
  EXPECT_FALSE(Panel()->RigidControl()->enabled()) << "no step was presented";
}

// `stored` is the index saved before the scene starts, `skip` the switch that turns the guide off,
// and `starts` whether a step should be on screen afterwards. Two steps are written, so 0 and 1
// name a step and 2 already means finished.
struct StoredIndexCase {
  const char* name;
  int stored;
  bool skip;
  bool starts;
};
// Lets a failing case be printed by its name instead of as the raw bytes of the struct.
void PrintTo(const StoredIndexCase& c, std::ostream* out) { *out << c.name; }

class GuideStoredIndexTest : public GuideTest, public ::testing::WithParamInterface<StoredIndexCase> {};

TEST_P(GuideStoredIndexTest, AnIndexAtOrBeyondTheStepCountOrTheSkipSwitchStartsNothing) {
  const StoredIndexCase c = GetParam();
  WindowTarget("A", {540, 400}, {200, 100});
  WindowTarget("B", {540, 800}, {200, 100});
  WriteGuide({WindowStep("A"), WindowStep("B")});
  PlayerPrefsHelp::Save(GuideManager::GuideIndexKey, c.stored);
  GuideManager* manager = StartGuideScene(c.skip);
  // One counter serves all three callbacks, since none of them may run: either nothing starts, or
  // a step starts and is still waiting for its press after 5 steps.
  int callbacks = 0;
  manager->RegistOnGuideFinishAction([&callbacks] { ++callbacks; });
  manager->RegistOnGuideUIResumeAction([&callbacks] { ++callbacks; });
  manager->RegistOnGuideUIPauseAction([&callbacks] { ++callbacks; });
  Step(5);
  EXPECT_EQ(Panel()->RigidControl()->enabled(), c.starts);
  EXPECT_EQ(callbacks, 0);
  // An index past the end is left as it is: 5 stays 5 with two steps, and isn't pulled back to 2.
  EXPECT_EQ(manager->CurrentIndex(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Indices, GuideStoredIndexTest,
                         ::testing::Values(StoredIndexCase{"Fresh", 0, false, true},
                                           StoredIndexCase{"Resumed", 1, false, true},
                                           StoredIndexCase{"AllDone", 2, false, false},
                                           StoredIndexCase{"FileShortened", 5, false, false},
                                           StoredIndexCase{"Skipped", 0, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideTest, ANegativeStoredIndexIsReportedAndTheTutorialStartsFromItsFirstStep) {
  WindowTarget("A", {540, 400}, {200, 100});
  WriteGuide({WindowStep("A")});
  // Unlike an index that is too high, a negative one can't mean that the tutorial is finished. It
  // is logged once and replaced by 0, so the first step is shown.
  PlayerPrefsHelp::Save(GuideManager::GuideIndexKey, -3);
  GuideManager* manager = StartGuideScene();
  Step(3);
  EXPECT_EQ(ErrorCount(), 1);
  EXPECT_TRUE(Logged("GuideIndexKey holds -3"));
  EXPECT_EQ(manager->CurrentIndex(), 0);
  EXPECT_TRUE(Panel()->RigidControl()->enabled());
}

}  // namespace
}  // namespace guide_test
