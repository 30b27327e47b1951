#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Gui.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "game/core/ScreenShot.h"
#include "game/core/ShowFps.h"
#include "tests/support/LogCaptureTest.h"
#include "tests/support/TempDir.h"

namespace {

class DebugToolsTest : public engine::test::LogCaptureTest {
protected:
  // The capturer goes first, since a test may have installed one that refers to its own local
  // variables. The runtime ends before the base fixture is torn down.
  void TearDown() override {
    engine::ScreenCapture::SetCapturer(nullptr);
    runtime_.reset();
    LogCaptureTest::TearDown();
  }

  // Starts a fresh runtime on the same folder, so files from an earlier run in the same test are
  // still there for the next one. `input` counts its frames from the new runtime's start.
  void StartRuntime(engine::ScriptedInput input) {
    runtime_.reset();  // one runtime at a time
    engine::RuntimeOptions options;
    options.dataDir = dir_.path() / "data";
    options.storeSettings = false;
    runtime_ = std::make_unique<engine::Runtime>(options);
    runtime_->SetInputSource(std::make_unique<engine::ScriptedInput>(std::move(input)));
  }

  engine::test::TempDir dir_;
  std::unique_ptr<engine::Runtime> runtime_;
};

TEST_F(DebugToolsTest, ShowFpsDrawsTheSmoothedRateInItsRectangle) {
  StartRuntime({});
  ShowFps* fps = engine::GameObject::Create("Fps")->AddComponent<ShowFps>();
  fps->style.fontSize = 30;
  runtime_->Run(3);

  ASSERT_EQ(engine::Gui::Drawn().size(), 1u);
  const engine::GuiDrawCommand& label = engine::Gui::Drawn()[0];
  // The rate is cut to a whole number, not rounded: 59.9 would show as 59.
  EXPECT_EQ(label.text, std::to_string(static_cast<int>(1.0f / engine::Time::smoothDeltaTime())));
  EXPECT_EQ(label.rect.x, 30.0f);
  EXPECT_EQ(label.rect.y, 10.0f);
  EXPECT_EQ(label.rect.width, 500.0f);
  EXPECT_EQ(label.rect.height, 400.0f);
  EXPECT_EQ(label.style.fontSize, 30);
}

TEST_F(DebugToolsTest, ShowFpsWhileFrozenShowsALargeNumberNotGarbage) {
  StartRuntime({});
  engine::GameObject::Create("Fps")->AddComponent<ShowFps>();
  engine::Time::SetTimeScale(0.0f);
  runtime_->Step();
  ASSERT_EQ(engine::Gui::Drawn().size(), 1u);
  // Dividing by a frame time of zero gives infinity, and converting that to int is undefined in
  // C++, so the label has to show the largest int instead.
  EXPECT_EQ(engine::Gui::Drawn()[0].text, std::to_string(INT_MAX));
}

TEST_F(DebugToolsTest, ShowFpsDefaultsToLargeRedText) {
  const ShowFps fps;
  EXPECT_EQ(fps.style.fontSize, 60);
  EXPECT_EQ(fps.style.textColor, engine::Color::red);
}

TEST_F(DebugToolsTest, EachPFreezesAndCapturesIntoTheFolderOfTheScreenSize) {
  // The second press comes while time is already frozen by the first, so keys must still be read
  // at time scale 0.
  StartRuntime(engine::ScriptedInput().KeyPress(1, engine::KeyCode::P).KeyPress(3, engine::KeyCode::P));
  // Writes a real file, so that the first capture is on disk when the second one counts the
  // folder.
  engine::ScreenCapture::SetCapturer([](const std::string& file) {
    std::ofstream(file, std::ios::binary) << "png";
    return true;
  });
  engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
  runtime_->Run(4);

  const std::string folder = (dir_.path() / "data").string() + "/pixelway_Screenshot/1080x1920";
  EXPECT_EQ(ScreenShot::Folder(), folder);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The groups catch the file name, the folder and the count for this screen size. The name is the
  // size followed by a random UUID, whose fixed 4 and [89ab] digits mark version 4.
  const std::regex line(
      "\\*\\*\\*截图成功:(1080x1920_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.png)"
      "  \\|\\*\\*\\*存放路径(.*)  \\|\\*\\*\\*该尺寸数量([0-9]+)");
  // Exactly one line for each capture and nothing else in the log.
  ASSERT_EQ(log_->Entries().size(), 2u);
  std::string names[2];
  for (int i = 0; i < 2; ++i) {
    std::smatch m;
    ASSERT_TRUE(std::regex_match(log_->Entries()[i].text, m, line)) << log_->Entries()[i].text;
    names[i] = m[1];
    EXPECT_EQ(m[2], folder);
    EXPECT_EQ(m[3], std::to_string(i + 1));
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + names[i]));
  }
  EXPECT_NE(names[0], names[1]);
}

TEST_F(DebugToolsTest, ARepeatedSeedNeverReplacesAnEarlierCapture) {
  engine::ScreenCapture::SetCapturer([](const std::string& file) {
    std::ofstream(file, std::ios::binary) << "png";
    return true;
  });
  // Both runs start from the same options, so random names could repeat from one run to the next.
  // The folder must end up with two files all the same.
  for (int run = 0; run < 2; ++run) {
    StartRuntime(engine::ScriptedInput().KeyPress(1, engine::KeyCode::P));
    engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
    runtime_->Step();
  }
  EXPECT_TRUE(log_->Contains("  |***该尺寸数量1"));
  EXPECT_TRUE(log_->Contains("  |***该尺寸数量2"));
  const auto files = std::filesystem::directory_iterator(ScreenShot::Folder());
  EXPECT_EQ(std::distance(begin(files), end(files)), 2);
}

TEST_F(DebugToolsTest, CaptureFolderSitsNextToTheEditorsAssetsFolder) {
  StartRuntime({});
  engine::Application::state().dataPath = "/projects/pixel/Assets";
  // The resolution names the last folder, and the "Assets" part of the data path is replaced, not
  // extended.
  engine::Screen::SetResolution(1280, 1600);
  EXPECT_EQ(ScreenShot::Folder(), "/projects/pixel/pixelway_Screenshot/1280x1600");
}

TEST_F(DebugToolsTest, OUnfreezesAndAloneLeavesTheTimeScaleAtOne) {
  // Presses fall on frames 1, 3 and 5, so each Run(2) below covers one press and the frame after
  // it.
  StartRuntime(engine::ScriptedInput()
                   .KeyPress(1, engine::KeyCode::O)
                   .KeyPress(3, engine::KeyCode::P)
                   .KeyPress(5, engine::KeyCode::O));
  engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();

  runtime_->Run(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  runtime_->Run(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  runtime_->Run(2);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DebugToolsTest, AFolderThatCannotBeMadeIsAnErrorAndNoCapture) {
  bool captured = false;
  engine::ScreenCapture::SetCapturer([&](const std::string&) { return captured = true; });
  StartRuntime(engine::ScriptedInput().KeyPress(1, engine::KeyCode::P));
  // A plain file now stands where a parent directory is needed, so creating the capture folder has
  // to fail.
  engine::test::WriteAll(dir_.path() / "data", "a file where the folder would go");
  engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
  runtime_->Step();

  EXPECT_FALSE(captured);
  EXPECT_EQ(log_->Count("截图成功"), 0);
  // One entry names the folder, and the last entry is an error, so the failure is reported once
  // and no success line follows.
  ASSERT_EQ(log_->Count(ScreenShot::Folder()), 1);
  EXPECT_EQ(log_->Entries().back().level, engine::LogLevel::Error);
}

TEST_F(DebugToolsTest, HeadlessCaptureWritesNothingButStillLogsTheCount) {
  // No capturer is installed here, so the capture itself produces no file.
  StartRuntime(engine::ScriptedInput().KeyPress(1, engine::KeyCode::P));
  engine::GameObject::Create("Shot")->AddComponent<ScreenShot>();
  runtime_->Step();

  EXPECT_TRUE(std::filesystem::is_directory(ScreenShot::Folder()));
  EXPECT_TRUE(std::filesystem::is_empty(ScreenShot::Folder()));
  // The count includes the capture just asked for: no files in the folder, yet the log says 1.
  EXPECT_TRUE(log_->Contains("  |***该尺寸数量1"));
}

}  // namespace
