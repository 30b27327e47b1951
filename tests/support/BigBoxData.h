#pragma once
// A data folder as a long campaign leaves it: both part models complete, a high level, the tutorial
// done, and `cubes` pixels stored, so the box on the car starts with that many cubes. Written with
// the engine's own settings store, as the game would have written it.

#include <filesystem>

#include "engine/settings/Settings.h"

namespace engine::test {

inline void WriteBigBoxData(const std::filesystem::path& dataDir, int cubes, int level = 150) {
  Settings settings;
  settings.Open(dataDir / "settings.db");
  settings.SetInt("PixelCurrency", cubes);
  settings.SetInt("Pixel_Car", 5);
  settings.SetInt("Pixel_Gun", 5);
  settings.SetInt("Level", level);
  settings.SetInt("GuideIndexKey", 100);  // past the tutorial's last step
  settings.Close();
}

}  // namespace engine::test
