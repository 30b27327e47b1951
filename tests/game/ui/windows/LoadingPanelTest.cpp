// The loading scene: the bar fills in 1.5 s and the game scene is asked for exactly once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "game/core/Extend.h"
#include "tests/game/ui/windows/WindowsTest.h"

namespace windows_test {
namespace {

// Plays the loading scene frame by frame and compares the bar, its marker and the recorded scene
// loads at chosen moments. StartLoading comes first in each test, because it makes the
// subscription and finds the two controls that the checks read. The spike fixture reuses it with
// one very long frame, so the same loading code is seen both in many small steps and in a single
// jump.
class LoadingPanelTest : public WindowsTest {
protected:
  void StartLoading() {
    ASSERT_TRUE(engine::Scenes::LoadBuildList());
    ASSERT_TRUE(engine::Scenes::LoadSceneNow(0));
    // Subscribed after scene 0 is in, so loads_ holds just the loads that follow it.
    engine::Scenes::sceneLoaded() += [this](int index) { loads_.push_back(index); };
    fill_ =
        engine::GameObject::Find("[UI]")->transform()->Find("Bar/Fill")->gameObject()->GetComponent<engine::Image>();
    marker_ = engine::GameObject::Find("[UI]")
                  ->transform()
                  ->Find("Bar/Marker")
                  ->gameObject()
                  ->GetComponent<engine::RectTransform>();
  }
  std::vector<int> loads_;
  engine::Image* fill_ = nullptr;
  engine::RectTransform* marker_ = nullptr;
};

TEST_F(LoadingPanelTest, TheBarFillsInASecondAndAHalfThenTheGameSceneLoadsOnce) {
  StartLoading();
  EXPECT_EQ(engine::Scenes::activeSceneIndex(), 0);
  Wait(0.75f);
  EXPECT_NEAR(fill_->fillAmount(), 0.5f, 0.02f);
  EXPECT_NEAR(marker_->anchoredPosition().x, 0.0f, 16.0f) << "the marker rides the filled edge";
  // 45 + 42 = 87 frames make 1.45 s, just short of the end; the 6 frames of the next wait bring it
  // to 1.55 s.
  Wait(0.7f);
  EXPECT_TRUE(loads_.empty());
  Wait(0.1f);
  EXPECT_EQ(loads_, std::vector<int>{1});
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Game");
  Wait(1.0f);
  EXPECT_EQ(loads_, std::vector<int>{1});
  EXPECT_EQ(ErrorCount(), 0) << log_->Text();
}

class LoadingSpikeTest : public LoadingPanelTest {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = LoadingPanelTest::Options();
    // One frame outlasts the whole fill. Wait assumes 60 frames to the second, so tests on this
    // fixture count frames with Step.
    options.frameDelta = 2.0f;
    return options;
  }
};

TEST_F(LoadingSpikeTest, AFirstFrameOfTwoSecondsFillsTheBarAndAsksOnce) {
  StartLoading();
  // The bar and the panel are kept through the scene load, so that they can be read afterwards.
  Extend::DontDestory(engine::GameObject::Find("[UI]"));
  Extend::DontDestory(engine::GameObject::Find("LoadingPanel"));
  Step();
  EXPECT_EQ(loads_, std::vector<int>{1});
  EXPECT_EQ(fill_->fillAmount(), 1.0f);
  EXPECT_FLOAT_EQ(marker_->anchoredPosition().x, 400.0f) << "the right end of the 800-unit bar";
  Step(3);
  EXPECT_EQ(loads_, std::vector<int>{1}) << "asked once";
}

}  // namespace
}  // namespace windows_test
