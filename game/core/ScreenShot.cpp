/*
 * Polls two keys each update: one stops game time and requests a screen capture, the other sets
 * the time scale back to 1. A capture goes into a folder named after the current screen size,
 * under a file name built from that size and a random identifier.
 */
#include "game/core/ScreenShot.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Color.h"
#include "game/core/Extend.h"

namespace {

std::string ScreenSize() {
  return std::to_string(engine::Screen::width()) + "x" + std::to_string(engine::Screen::height());
}

// Next to the project's "Assets" folder in the editor; in the data folder elsewhere.
std::string CaptureRoot() {
  constexpr std::string_view kAssets = "/Assets";
  const std::string& dataPath = engine::Application::dataPath();
  // "/work/Game/Assets" gives "/work/Game/".
  if (std::string_view(dataPath).ends_with(kAssets)) return dataPath.substr(0, dataPath.size() - kAssets.size()) + "/";
  return engine::Application::persistentDataPath() + "/";
}

int CountFiles(const std::filesystem::path& folder) {
  int count = 0;
  std::error_code error;
  // Counts direct entries only; a folder that cannot be opened yields an empty range and so 0.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.is_regular_file(error)) ++count;
  return count;
}

}  // namespace

std::string ScreenShot::Folder() {
  return CaptureRoot() + engine::Application::productName() + "_Screenshot/" + ScreenSize();
}

void ScreenShot::Awake() {
  // Without a runtime the generator keeps its initial seed of 0.
  if (const engine::Runtime* runtime = engine::Runtime::Current()) ids_.Seed(runtime->options().seed);
}

void ScreenShot::Update() {
  if (engine::Input::GetKeyDown(engine::KeyCode::P)) Capture();
  if (engine::Input::GetKeyDown(engine::KeyCode::O)) engine::Time::SetTimeScale(1.0f);
}

void ScreenShot::Capture() {
  engine::Time::SetTimeScale(0.0f);
  const std::string folder = Folder();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Extend::Error(Extend::Colorful("ScreenShot: cannot create " + folder + ": " + error.message(), engine::Color::red));
    return;
  }
  std::string file;
  // A capture never replaces an earlier one, even when a run repeats its seed.
  do {
    file = ScreenSize() + "_" + NewIdentifier() + ".png";
  } while (std::filesystem::exists(folder + "/" + file, error));
  // Counted before the capture is requested; the log line adds one for the new file, so the number
  // does not depend on when that file appears.
  const int count = CountFiles(folder);
  engine::ScreenCapture::CaptureScreenshot(folder + "/" + file);
  Extend::Log("***截图成功:" + file + "  |***存放路径" + folder + "  |***该尺寸数量" + std::to_string(count + 1));
}

std::string ScreenShot::NewIdentifier() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    int digit = ids_.Range(0, 16);
    if (i == 12) digit = 4;                // version 4: random
    // Keeps the two low bits and adds 8, so the digit is 8, 9, a or b: a draw of 13 becomes 1,
    // then 9.
    if (i == 16) digit = 8 + (digit & 3);  // the standard variant
    id += kDigits[digit];
  }
  return id;
}
