/*
 * Static helpers for the screen, the canvas, the pointer, level order and file lists. One State
 * record per runtime keeps the language, the aspect ratio and the canvas size once they have been
 * read; the rest is worked out from the arguments and the live engine on each call. A world point
 * reaches the canvas in two steps: WorldToAnchorPos projects it to screen pixels and
 * ScreenToAnchorPos scales those, using the kept canvas size when the caller passes none.
 */
#include "game/input/BriskoToolkit.h"

#include <algorithm>

#include "engine/core/RuntimeState.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasToolkit.h"
#include "game/core/Extend.h"

BriskoToolkit::State& BriskoToolkit::Kept() { return engine::RuntimeState::Get<State>(); }

engine::SystemLanguage BriskoToolkit::Language() {
  State& s = Kept();
  if (s._firstGetLanguage) {
    s._firstGetLanguage = false;
    s._language = engine::Application::systemLanguage();
  }
  return s._language;
}

// The first answer is kept, so a later change of resolution or orientation does not show here.
float BriskoToolkit::Ratio() {
  State& s = Kept();
  if (s._firstGetRatio) {
    s._firstGetRatio = false;
    s._ratio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  }
  return s._ratio;
}

engine::Vec2 BriskoToolkit::CanvasSize() {
  // Kept unset until a canvas of a real size turns up.
  State& s = Kept();
  // A width below 10 counts as not measured yet and the lookup runs again on the next call; after
  // that the size stays as it is.
  if (s._canvasSize.x < 10.0f) s._canvasSize = engine::CanvasToolkit::CanvasSize(engine::CanvasToolkit::FirstCanvas());
  return s._canvasSize;
}

engine::Canvas* BriskoToolkit::CreateSimpleStandardCanvas() {
  return engine::CanvasToolkit::CreateScreenCanvas("StandardCanvas", {750.0f, 1334.0f});
}

engine::Vec2 BriskoToolkit::WorldToAnchorPos(engine::Vec3 worldPos, const engine::Camera* mainCamera,
                                             std::optional<engine::Vec2> canvasSize) {
  const engine::Camera* camera = mainCamera ? mainCamera : engine::Camera::main();
  if (!camera) return {0.0f, 0.0f};
  const engine::Vec3 screen = camera->WorldToScreenPoint(worldPos);
  return ScreenToAnchorPos({screen.x, screen.y, 0.0f}, canvasSize);
}

engine::Vec2 BriskoToolkit::ScreenToAnchorPos(engine::Vec3 screenPos, std::optional<engine::Vec2> canvasSize) {
  return engine::CanvasToolkit::ScreenToCanvasOffset(screenPos, canvasSize ? *canvasSize : CanvasSize());
}

engine::Vec3 BriskoToolkit::GetBezierPos(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end) {
  const float u = 1.0f - t;
  // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so `center` pulls the curve
  // without lying on it in general.
  return u * u * start + 2.0f * t * u * center + t * t * end;
}

engine::Vec3 BriskoToolkit::GetMouseWorldPoint(float offsetZ, const engine::Camera* mainCamera) {
  const engine::Camera* camera = mainCamera ? mainCamera : engine::Camera::main();
  if (!camera) return engine::kVecZero;
  const engine::Vec3 pointer = engine::Input::mousePosition();
  return camera->ScreenToWorldPoint({pointer.x, pointer.y, offsetZ});
}

int BriskoToolkit::GetCurrentLevelIndex(int levelNumber, int levelLength, int loopStartIndex) {
  // A bad level set-up must not divide by zero or hand out a negative index: say so and keep to
  // the levels there are.
  const auto bad = [](const std::string& what) { Extend::ErrorLine("GetCurrentLevelIndex: " + what); };
  if (levelLength <= 0) {
    bad("no levels (length " + std::to_string(levelLength) + "); level index 0");
    return 0;
  }
  if (levelNumber < 1) {
    bad("level number " + std::to_string(levelNumber) + " is below 1; the first level");
    return 0;
  }
  // The loop start matters only past the last level, so a bad one goes unreported before that.
  // Resetting it to 0 keeps the divisor of the last line at 1 or more.
  if (levelNumber > levelLength && (loopStartIndex < 0 || loopStartIndex >= levelLength)) {
    bad("loop start " + std::to_string(loopStartIndex) + " lies outside the " + std::to_string(levelLength) +
        " levels; looping over all of them");
    loopStartIndex = 0;
  }
  if (levelNumber <= levelLength) return (levelNumber - 1) % levelLength;
  // With 10 levels and a loop start of 3, number 11 gives 3 + 0 % 7 = 3, number 17 gives 3 + 6 % 7
  // = 9, and number 18 is back at 3.
  return loopStartIndex + (levelNumber - levelLength - 1) % (levelLength - loopStartIndex);
}

float BriskoToolkit::FormatAngle(float value) {
  // 270 becomes -90 while exactly 180 stays. At most one turn is taken off, hence the 0..360 input
  // range.
  if (value - 180.0f > 0.0f) return value - 360.0f;
  if (value == 0.0f) return 0.0f;
  return value;
}

void BriskoToolkit::GetAllFilePath(const std::filesystem::path& directoryPath, std::vector<std::string>& paths) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Subdirectories wait here until the listing ends, which puts this directory's own files first.
  // A directory that cannot be opened sets `ec` instead of throwing and adds nothing.
  std::vector<fs::path> directories;
  for (fs::directory_iterator it(directoryPath, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec)) directories.push_back(it->path());
    else paths.push_back(fs::absolute(it->path(), ec).string());
  }
  for (const fs::path& directory : directories) GetAllFilePath(directory, paths);
}

float BriskoToolkit::GetFloatMapping(engine::Vec2 originInterval, engine::Vec2 targetInterval, float originValue) {
  // std::clamp needs its bounds in order, so min and max allow a reversed origin interval: 4 from
  // (10, 0) onto (0, 1) gives 1 / -10 * (4 - 10) = 0.6.
  const float clamped = std::clamp(originValue, std::min(originInterval.x, originInterval.y),
                                   std::max(originInterval.x, originInterval.y));
  return targetInterval.x +
         (targetInterval.y - targetInterval.x) / (originInterval.y - originInterval.x) * (clamped - originInterval.x);
}
