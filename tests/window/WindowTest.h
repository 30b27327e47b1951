#pragma once
// WindowTest: a real window with the GL renderer attached to a fresh runtime, and screenshots of
// its frames. Skips, saying why, where no window can open (no Xvfb, no display, no GL context).

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/Window.h"
#include "engine/gl/WindowInput.h"
#include "game/registry/GameClasses.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"
#include "tests/window/Picture.h"

namespace engine::test {

// Why no window can be tested here; "" when one can.
inline std::string WhyNoWindow() {
  if (const char* why = std::getenv("PIXELWAY_NO_XVFB")) return why;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return "no display (run the tests through tests/window/with-xvfb)";
  return {};
}

class WindowTest : public LogCaptureTest {
protected:
  void SetUp() override {
    LogCaptureTest::SetUp();
    if (const std::string why = WhyNoWindow(); !why.empty()) GTEST_SKIP() << "window tests skipped: " << why;
    std::string why;
    WindowOptions wo;
    wo.width = 540;
    wo.height = 960;
    window_ = Window::Open(wo, why);
    if (!window_) GTEST_SKIP() << "window tests skipped: " << why;
    RegisterGameClasses();
    RuntimeOptions options = Options();
    options.screenWidth = window_->width();
    options.screenHeight = window_->height();
    runtime_ = std::make_unique<Runtime>(options);
    runtime_->SetInputSource(std::make_unique<WindowInput>(*window_));
    renderer_ = &runtime_->Module<GlRenderer>();
    renderer_->Attach(*window_);
  }
  void TearDown() override {
    runtime_.reset();
    window_.reset();
    LogCaptureTest::TearDown();
  }

  // The runtime's options: the test content, settings in memory, data in the test's folder.
  virtual RuntimeOptions Options() const {
    RuntimeOptions options;
    options.contentDir = PIXELWAY_TEST_DATA_DIR "/window";
    options.storeSettings = false;
    options.dataDir = dir_.path() / "data";
    return options;
  }

  // Runs one frame and gives the picture it drew.
  Picture Shot() {
    const auto file = dir_.path() / ("shot-" + std::to_string(shots_++) + ".png");
    renderer_->RequestCapture(file.string());
    runtime_->Step();
    auto picture = Picture::Load(file);
    EXPECT_TRUE(picture.has_value()) << "no screenshot at " << file;
    return picture ? *picture : Picture{};
  }

  TempDir dir_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Runtime> runtime_;
  GlRenderer* renderer_ = nullptr;
  int shots_ = 0;
};

}  // namespace engine::test
