#pragma once
// BriskoToolkit: screen and canvas helpers and small numeric utilities.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/math/Math.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

class BriskoToolkit {
public:
  // The device's language, read once.
  static engine::SystemLanguage Language();
  // Screen height over width, computed once.
  static float Ratio();
  // "StandardCanvas": an overlay canvas scaled with the screen from 750 x 1334, with a raycaster.
  static engine::Canvas* CreateSimpleStandardCanvas();
  // The world point's screen projection as an offset from the canvas centre.
  static engine::Vec2 WorldToAnchorPos(engine::Vec3 worldPos, const engine::Camera* mainCamera = nullptr,
                                       std::optional<engine::Vec2> canvasSize = std::nullopt);
  // ((x - W/2) / W * cw, (y - H/2) / H * ch) for a screen of W x H and a canvas of cw x ch (the
  // scene's first canvas when no size is given).
  static engine::Vec2 ScreenToAnchorPos(engine::Vec3 screenPos, std::optional<engine::Vec2> canvasSize = std::nullopt);
  // (1 - t)^2 start + 2t(1 - t) center + t^2 end; t is not clamped.
  static engine::Vec3 GetBezierPos(float t, engine::Vec3 start, engine::Vec3 center, engine::Vec3 end);
  // The world point under the pointer, `offsetZ` in front of the camera.
  static engine::Vec3 GetMouseWorldPoint(float offsetZ, const engine::Camera* mainCamera = nullptr);
  // The 0-based level of a 1-based level number: in order up to `levelLength`, then looping from
  // `loopStartIndex`. Needs levelLength > 0 and loopStartIndex < levelLength.
  static int GetCurrentLevelIndex(int levelNumber, int levelLength, int loopStartIndex);
  // Folds an angle of 0..360 into (-180, 180]; 0 (negative zero too) is 0.
  static float FormatAngle(float value);
  // Appends the full path of every file below the directory: a directory's files before its
  // subdirectories, depth first, in the order the file system lists them.
  static void GetAllFilePath(const std::filesystem::path& directoryPath, std::vector<std::string>& paths);
  static void RequestInAppRate() {}
  // Clamps into the origin interval, then maps linearly onto the target interval.
  static float GetFloatMapping(engine::Vec2 originInterval, engine::Vec2 targetInterval, float originValue);

private:
  static engine::Vec2 CanvasSize();

  // What is read once is read once a runtime: the next one has its own screen and canvas.
  struct State {
    engine::SystemLanguage _language{};
    bool _firstGetLanguage = true;
    float _ratio = 0.0f;
    bool _firstGetRatio = true;
    engine::Vec2 _canvasSize{0.0f, 0.0f};
  };
  static State& Kept();
};
