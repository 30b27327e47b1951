// The shipped game in windows of many shapes: every control the player needs lies on screen, the
// main window's and, at the upgrade stop, the paving buttons beside the car.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Window.h"
#include "engine/gl/WindowInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenFit.h"
#include "engine/ui/Graphic.h"
#include "game/core/GameManager.h"
#include "game/registry/GameClasses.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/windows/PixelUpgradePanel.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"
#include "tests/window/WindowTest.h"

namespace engine::test {
namespace {

// Runs the shipped game's first scene in a real window, once for each listed size, and measures
// the corners of its UI rectangles against the screen. SetUp opens the window, builds the runtime
// from the window's size, then connects input and renderer and loads the scene. The test steps
// frames until the interface has settled, checks the main window, then shows the upgrade panel and
// checks again. The helper reads the engine's global Screen and Canvas state, so it needs the
// runtime alive and stepped first.
struct Size {
  int width, height;
};

// Becomes the suffix of the test's name, so Size{360, 640} runs as "360x640". Sizes in the list
// must differ, as gtest refuses two tests of one name.
std::string Name(const ::testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

class ScreenFitWindow : public LogCaptureTest, public ::testing::WithParamInterface<Size> {
protected:
  void SetUp() override {
    LogCaptureTest::SetUp();
    // The skip returns from SetUp with both pointers still null. gtest then leaves out the test
    // body but still calls TearDown, where resetting null pointers does nothing.
    if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << "window tests skipped: " << why;
    std::string why;
    WindowOptions wo;
    wo.width = GetParam().width;
    wo.height = GetParam().height;
    window_ = Window::Open(wo, why);
    if (!window_) GTEST_SKIP() << "window tests skipped: " << why;
    RegisterGameClasses();
    RuntimeOptions options;
    options.contentDir = PIXELWAY_CONTENT_DIR;
    options.storeSettings = false;
    options.dataDir = dir_.path() / "data";
    // Taken from the opened window, not from GetParam(), so the runtime agrees with the window
    // even if it opened at another size.
    options.screenWidth = window_->width();
    options.screenHeight = window_->height();
    runtime_ = std::make_unique<Runtime>(options);
    runtime_->SetInputSource(std::make_unique<WindowInput>(*window_));
    runtime_->Module<GlRenderer>().Attach(*window_);
    ASSERT_TRUE(Scenes::LoadBuildList());
    ASSERT_TRUE(Scenes::LoadSceneNow(0));
  }
  void TearDown() override {
    // The runtime goes first: its input source and renderer were both given this window.
    runtime_.reset();
    window_.reset();
    LogCaptureTest::TearDown();
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Step();
  }

  // Every shown graphic of the overlay canvases (controls, counters, their labels) lies within the
  // screen; gives how many there are.
  int ExpectControlsOnScreen(const std::string& when) {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    int seen = 0;
    for (const Canvas* canvas : Canvas::enabledCanvases()) {
      // Only root canvases start a search, since the search through children also reaches nested
      // canvases and would count their graphics twice.
      if (!canvas->isRootCanvas() || !canvas->actsAsOverlay() || !canvas->gameObject()->activeInHierarchy()) continue;
      std::vector<Graphic*> controls;
      canvas->gameObject()->GetComponentsInChildren(controls);
      for (Graphic* control : controls) {
        if (!control->isActiveAndEnabled()) continue;
        const auto* rect = control->gameObject()->GetComponent<RectTransform>();
        if (!rect) continue;
        Vec3 corners[4];
        rect->GetWorldCorners(corners);
        ++seen;
        // Half a pixel of slack allows for rounding: at width 360, x may run from -0.5 to 360.5.
        for (const Vec3& c : corners) {
          EXPECT_GE(c.x, -0.5f) << when << ": " << control->gameObject()->name();
          EXPECT_LE(c.x, w + 0.5f) << when << ": " << control->gameObject()->name();
          EXPECT_GE(c.y, -0.5f) << when << ": " << control->gameObject()->name();
          EXPECT_LE(c.y, h + 0.5f) << when << ": " << control->gameObject()->name();
        }
      }
    }
    return seen;
  }

  TempDir dir_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Runtime> runtime_;
};

TEST_P(ScreenFitWindow, EveryControlLiesOnScreen) {
  Step(200);  // past the loading window, the level waiting for its first touch
  const ScreenRect fit = ScreenFit::For(window_->width(), window_->height());
  EXPECT_EQ(Screen::width(), fit.width);
  EXPECT_EQ(Screen::height(), fit.height);
  EXPECT_LE(fit.x + fit.width, window_->width());
  // Rules out a fit that fills a wide window: 960x540 taken whole would fail, as 540 is less than
  // 960.
  EXPECT_GE(static_cast<float>(fit.height), static_cast<float>(fit.width)) << "a tall screen in any window";
  // The minimum count keeps the check from passing when no canvas or graphic was found.
  EXPECT_GE(ExpectControlsOnScreen("main window"), 10) << "the counters, the settings and the upgrade row";

  auto* panel = ORLEQ::Manager::UIManager::Instance().Get<PixelUpgradePanel>();
  ASSERT_NE(panel, nullptr);
  panel->Show();
  Step(60);  // the camera's swing, then the window
  ExpectControlsOnScreen("upgrade stop");
  std::vector<PixelUpgradeBtn*> buttons;
  panel->gameObject()->GetComponentsInChildren(buttons);
  ASSERT_EQ(buttons.size(), 2u) << "the car's and the gun's";
  // Measured directly, whatever canvas holds them, because the helper covers only overlay
  // canvases. No rounding slack is given here.
  for (PixelUpgradeBtn* button : buttons) {
    Vec3 corners[4];
    button->gameObject()->GetComponent<RectTransform>()->GetWorldCorners(corners);
    for (const Vec3& c : corners) {
      EXPECT_GE(c.x, 0.0f) << button->gameObject()->name();
      EXPECT_LE(c.x, static_cast<float>(Screen::width())) << button->gameObject()->name();
      EXPECT_GE(c.y, 0.0f) << button->gameObject()->name();
      EXPECT_LE(c.y, static_cast<float>(Screen::height())) << button->gameObject()->name();
    }
  }
}

// Three 9:16 sizes, the same three turned on their side, a square, and a narrower 4:9 window.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenFitWindow,
                         ::testing::Values(Size{360, 640}, Size{540, 960}, Size{1440, 2560}, Size{960, 540},
                                           Size{640, 360}, Size{2560, 1440}, Size{800, 800}, Size{400, 900}),
                         Name);

}  // namespace
}  // namespace engine::test
