#pragma once
// The game as a player starts it, for the benchmarks: a runtime on the shipped content with a fresh
// data folder (or one prepared beforehand), at the loading scene. One at a time: the end of one puts
// the game's singletons back for the next.

#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"

namespace bench {

// Over `data` as it is: stored settings written there first stand for a later campaign.
inline std::unique_ptr<engine::Runtime> StartShippedGameOn(const std::filesystem::path& data) {
  engine::RuntimeOptions options;
  options.contentDir = PIXELWAY_CONTENT_DIR;
  options.dataDir = data;
  auto runtime = std::make_unique<engine::Runtime>(options);
  engine::Scenes::LoadBuildList();
  engine::Scenes::LoadSceneNow(0);
  return runtime;
}

inline std::unique_ptr<engine::Runtime> StartShippedGame(const std::filesystem::path& data) {
  std::filesystem::remove_all(data);
  return StartShippedGameOn(data);
}

}  // namespace bench
