/*
 * Checks how a portrait layout is fitted into a window: which rectangle it gets, how window points
 * map into that rectangle, and which canvas scalers decide the layout's aspect. An aspect of 0
 * stands for no fitting, so the whole window is used.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScreenFit.h"
#include "tests/support/RuntimeTest.h"

namespace engine {
namespace {

TEST(ScreenFitTest, AWindowWiderThanTheLayoutShowsItCentredBetweenBars) {
  struct Case {
    int width, height;
    float aspect;
    ScreenRect fit;
  };
  const float tall = 1080.0f / 1920.0f;
  // For 960 x 540 the width is 540 × 0.5625 = 303.75, rounded to 304, and the bars are (960 - 304)
  // / 2 = 328 wide. At 400 x 900 the window is narrower than the layout and is used whole.
  for (const Case& c : {Case{540, 960, tall, {0, 0, 540, 960}}, Case{400, 900, tall, {0, 0, 400, 900}},
                        Case{960, 540, tall, {328, 0, 304, 540}}, Case{2560, 1440, tall, {875, 0, 810, 1440}},
                        Case{800, 800, tall, {175, 0, 450, 800}}, Case{960, 540, 0.0f, {0, 0, 960, 540}},
                        Case{960, 540, 1.5f, {0, 0, 960, 540}}}) {
    EXPECT_EQ(ScreenFit::For(c.width, c.height, c.aspect), c.fit) << c.width << "x" << c.height << " at " << c.aspect;
    const ScreenRect& f = c.fit;
    // Mapping takes off the rectangle's left edge, so a point 10 pixels inside it gives x 10.
    EXPECT_EQ(ScreenFit::ToScreen(Vec2(f.x + 10.0f, 20.0f), f), Vec2(10.0f, 20.0f)) << "window points map into it";
  }
}

class ScreenFitLayoutTest : public test::RuntimeTest {};

TEST_F(ScreenFitLayoutTest, TheLayoutIsTheWidestTallScalerEnabled) {
  EXPECT_EQ(ScreenFit::LayoutAspect(), 0.0f) << "no scaler: the whole window";
  GameObject* wide = GameObject::Create("Wide");
  auto* landscape = wide->AddComponent<CanvasScaler>();
  landscape->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  landscape->SetReferenceResolution({1920, 1080});
  EXPECT_EQ(ScreenFit::LayoutAspect(), 0.0f) << "a landscape layout fills any window";

  GameObject* ui = GameObject::Create("UI");
  auto* portrait = ui->AddComponent<CanvasScaler>();
  portrait->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  portrait->SetReferenceResolution({1080, 1920});
  EXPECT_FLOAT_EQ(ScreenFit::LayoutAspect(), 0.5625f);
  EXPECT_EQ(ScreenFit::For(960, 540), (ScreenRect{328, 0, 304, 540}));

  portrait->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  EXPECT_EQ(ScreenFit::LayoutAspect(), 0.0f) << "a constant-pixel layout does not scale with the screen";
  portrait->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Deactivating the object disables its scaler too, leaving just the landscape one.
  ui->SetActive(false);
  EXPECT_EQ(ScreenFit::LayoutAspect(), 0.0f) << "a disabled scaler does not count";
}

}  // namespace
}  // namespace engine
