#pragma once
// The command line of `pixelway`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct ProgramOptions {
  bool headless = false;
  int frames = 0;  // 0: the default for the mode (one minute headless, until closed in a window)
  std::uint64_t seed = 0;
  std::string dataDir;
  std::string contentDir;
  std::string inputFile;
  std::string summaryFile;
  float frameDelta = 1.0f / 60.0f;
  // --frame-delta was given: a window then runs on the virtual clock too, frame for frame like a
  // headless run (recordings, tests), instead of the real clock.
  bool fixedClock = false;
  int windowWidth = 540;
  int windowHeight = 960;
  std::vector<int> screenshotFrames;  // ascending, no repeats
  std::string screenshotDir = ".";
  std::string scene;      // empty: the game scene
  bool autoplay = false;  // the bot plays
  bool verbose = false;   // information lines on the terminal too, not only in the log file
  int levels = 0;         // with the bot: stop after this many level attempts (0: run the frames)
  bool profile = false;   // the summary adds what each level cost (LevelProfile)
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
