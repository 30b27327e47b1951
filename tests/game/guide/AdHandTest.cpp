// The advert hand: present only on the advert-sized screen, following the pointer inside the
// screen and showing the pressed hand while the button is down.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Assets.h"
#include "engine/ui/Image.h"
#include "game/guide/AdHand.h"
#include "game/ui/framework/UI.h"
#include "tests/game/guide/GuideTest.h"

namespace guide_test {
namespace {

class AdHandTest : public GuideTest, public ::testing::WithParamInterface<bool> {
protected:
  engine::RuntimeOptions Options() const override {
    engine::RuntimeOptions options = GuideTest::Options();
    options.screenHeight = GetParam() ? 1350 : 1920;  // 1080 x 1350 is the advert shape
    return options;
  }
};

TEST_P(AdHandTest, TheHandFollowsThePointerOnlyOnTheAdvertScreen) {
  const bool ads = GetParam();
  ORLEQ::UIFramework::UI::Initialize(uiRoot_);
  auto up = std::make_unique<engine::Sprite>();
  auto down = std::make_unique<engine::Sprite>();
  engine::GameObject* go = WindowTarget("Hand", {540, 675}, {100, 100});
  // The hand stays inactive until both sprites are assigned, because it decides on activation
  // whether to stay and which sprite to show.
  go->SetActive(false);
  auto* image = go->AddComponent<engine::Image>();
  auto* hand = go->AddComponent<AdHand>();
  hand->upHand = up.get();
  hand->downHand = down.get();
  go->SetActive(true);
  // The script is keyed by frame: pressed at frame 2, dragged to x = 2000 at frame 4, beyond the
  // 1080 wide screen, and released at frame 5. The steps below stop on these frames to look at
  // each stage.
  SetInput(engine::ScriptedInput().PointerDown(2, 810, 1000).PointerMove(4, 2000, 100).PointerUp(5));
  Step(1);
  EXPECT_EQ(go->activeSelf(), ads);
  if (!ads) return;
  EXPECT_EQ(image->sprite(), up.get());
  EXPECT_FALSE(image->raycastTarget());
  Step(1);
  EXPECT_EQ(image->sprite(), down.get());
  // Local positions count from the screen's centre, (540, 675) on the advert screen, so a pointer
  // at x = 810 puts the hand at 270.
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 270.0f);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().y, 1000.0f - 675.0f);
  Step(2);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 270.0f) << "a pointer outside the screen is not followed";
  Step(1);
  EXPECT_EQ(image->sprite(), up.get());
}

// Both screen shapes run the same test; on the phone shape it ends once the hand is found switched
// off.
INSTANTIATE_TEST_SUITE_P(Screens, AdHandTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Ads") : std::string("Phone"); });

}  // namespace
}  // namespace guide_test
