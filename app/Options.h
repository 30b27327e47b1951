#pragma once
// The command line of `pixelway`.

#include <cstdint>
#include <optional>
#include <string>

struct ProgramOptions {
  bool headless = false;
  int frames = 0;  // 0: the default for the mode
  std::uint64_t seed = 0;
  std::string dataDir;
  std::string contentDir;
  std::string inputFile;
  std::string summaryFile;
  float frameDelta = 1.0f / 60.0f;
  std::string scene;  // empty: the game scene
  // --test-level K: play as the editor would, the K-th level template (0: the scene's own choice).
  std::optional<int> testLevel;
  // `pixelway level ...`: the level-authoring tool to run ("items", "convert", "replace"), and its
  // template and object arguments.
  std::string levelTool;
  std::string levelTemplate;
  std::string levelObject;
};

// Parses argv. On --help prints the usage and returns an exit code of 0; on a bad flag prints the
// usage and returns 2; otherwise returns nothing and fills `out`.
std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& out);
