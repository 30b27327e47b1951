/*
 * Turns the command line into a ProgramOptions, writing most values straight into the caller's
 * struct while CLI11 parses. The window size is the exception: it is held as text and split
 * afterwards, inside the same try block, so its errors end like any other bad flag. Once parsing
 * has succeeded, the fixed clock flag is derived and the screenshot frames are put in order. When
 * an exit code is returned, the struct may already be partly filled.
 */
#include "app/Options.h"

#include "app/OptionChecks.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <iostream>

namespace {

// "540x960" -> 540, 960; both between 1 and 16384.
std::string ParseSize(const std::string& text, int& w, int& h) {
  // Splits at the first x, so "10x20x30" leaves "20x30" as the height, which fails the whole-text
  // check below.
  const auto x = text.find('x');
  auto number = [](std::string_view s, int& out) {
    // from_chars stops at the first character that does not fit, so the end pointer has to be
    // compared as well; otherwise "960px" would pass as 960.
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 1 && out <= 16384;
  };
  if (x == std::string::npos || !number(std::string_view(text).substr(0, x), w) ||
      !number(std::string_view(text).substr(x + 1), h))
    return "a size is WIDTHxHEIGHT in pixels, each 1..16384: " + text;
  return {};
}

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& out) {
  CLI::App app{
      "pixelway: a portrait-mode runner-shooter. It opens a window when there is a display and "
      "runs headless otherwise."};
  std::string windowSize;
  app.add_flag("--headless", out.headless, "Run without a window (the default when there is no display)");
  // Because 0 cannot be typed, a value of 0 in out.frames always means the option was not given,
  // which is what the frame loop tests to choose its default. The same holds for --levels.
  app.add_option("--frames", out.frames,
                 "Frames to run (default: 3600 headless, one minute of game time; until closed in a window)")
      ->check(AtLeast(1));
  app.add_option("--seed", out.seed, "Seed of the random source (default 0)")->check(AtLeast(0));
  app.add_option("--data-dir", out.dataDir, "Folder for settings and logs (default: the user's data folder)");
  app.add_option("--content", out.contentDir, "Content folder (default: the shipped content)");
  app.add_option("--input", out.inputFile, "JSON timeline of input events to play (see docs/input-timeline.md)");
  app.add_option("--summary", out.summaryFile, "Write a JSON summary of the run to this file");
  // The option is kept so that its count can be read after parsing; the value alone cannot tell a
  // typed 1/60 from the default.
  auto* delta = app.add_option("--frame-delta", out.frameDelta,
                               "Seconds per frame on the virtual clock (default 1/60; given, a window uses it too)")
                    ->check(FrameSeconds());
  app.add_option("--window-size", windowSize, "Window size in pixels, WIDTHxHEIGHT (default 540x960)");
  app.add_option("--screenshot-at", out.screenshotFrames, "Frames to capture as PNGs, e.g. 60,300 (window only)")
      ->delimiter(',')
      ->check(AtLeast(1));
  app.add_option("--screenshot-dir", out.screenshotDir, "Folder for --screenshot-at captures (default: .)");
  app.add_option("--scene", out.scene, "Scene of the build list to start instead of the game (e.g. Demo/Characters)");
  app.add_flag("--verbose", out.verbose,
               "Print the log's information lines on the terminal too (they are always in pixelway.log)");
  app.add_flag("--autoplay", out.autoplay, "Let the bot play: touches, slides and holds, as a person would");
  app.add_option("--levels", out.levels, "With --autoplay: stop after this many levels (won or lost)")
      ->check(AtLeast(1));
  app.add_flag("--profile", out.profile, "Add to the summary what each level cost: CPU, worst frame, allocations");
  // An optional target keeps an explicit 0 apart from an absent option.
  app.add_option("--test-level", out.testLevel,
                 "Play the K-th level template whatever the level counter (0: the scene's test level)")
      ->check(AtLeast(0));

  CLI::App* level = app.add_subcommand("level", "Level-authoring tools (they read and write content/Resources)");
  // A bare "level" is an error, and so are two tools in one call.
  level->require_subcommand(1);
  // The program's own flags (--content above all) may come after the tool's name as well.
  level->fallthrough();
  CLI::App* items = level->add_subcommand("items", "List the placeable items of Rule/LevelEditConfig by index");
  // The callback runs during parse, while out is still alive. Without a level subcommand levelTool
  // stays empty.
  items->callback([&out] { out.levelTool = "items"; });
  CLI::App* convert =
      level->add_subcommand("convert", "Map the objects of a level template back to the placeable item templates");
  convert->add_option("template", out.levelTemplate, "Resource path of the level template (Levels/Level_1)")
      ->required();
  convert->callback([&out] { out.levelTool = "convert"; });
  CLI::App* replace = level->add_subcommand(
      "replace", "Run ReplaceObjects on an object of a template and write the result back to the template file");
  replace->add_option("template", out.levelTemplate, "Resource path of the template (Levels/Level_1)")->required();
  replace->add_option("object", out.levelObject, "Path of the object under the template's root (Row/Markers)")
      ->required();
  replace->callback([&out] { out.levelTool = "replace"; });
  // Fallthrough passes an unknown flag up one parent at a time, so each tool needs it as well as
  // level for --content to reach the program's own options.
  for (CLI::App* tool : {items, convert, replace}) tool->fallthrough();
  try {
    app.parse(argc, argv);
    if (!windowSize.empty()) {
      if (const std::string error = ParseSize(windowSize, out.windowWidth, out.windowHeight); !error.empty())
        throw CLI::ValidationError("--window-size", error);
    }
  } catch (const CLI::CallForHelp& e) {
    // Help is itself a kind of ParseError, so its handler has to come first; otherwise --help
    // would print to the error stream and return 2.
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "pixelway: " << e.what() << "\n\n" << app.help();
    return 2;
  }
  out.fixedClock = delta->count() > 0;
  // The frame loop walks this list once with an iterator that only moves forward, so it must be
  // ascending. unique removes only neighbouring repeats, hence the sort first: 300,60,60 becomes
  // 60,300.
  std::sort(out.screenshotFrames.begin(), out.screenshotFrames.end());
  out.screenshotFrames.erase(std::unique(out.screenshotFrames.begin(), out.screenshotFrames.end()),
                             out.screenshotFrames.end());
  return std::nullopt;
}
