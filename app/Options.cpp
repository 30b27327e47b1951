#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

std::optional<int> ParseOptions(int argc, char** argv, ProgramOptions& out) {
  CLI::App app{"pixelway: a portrait-mode runner-shooter. Without a display it runs headless."};
  app.add_flag("--headless", out.headless, "Run without a window (the default when there is no display)");
  app.add_option("--frames", out.frames, "Frames to run headless (default 3600: one minute of game time)")
      ->check(CLI::PositiveNumber);
  app.add_option("--seed", out.seed, "Seed of the random source (default 0)");
  app.add_option("--data-dir", out.dataDir, "Folder for settings and logs (default: the user's data folder)");
  app.add_option("--content", out.contentDir, "Content folder (default: the shipped content)");
  app.add_option("--input", out.inputFile, "JSON timeline of input events to play (see docs/input-timeline.md)");
  app.add_option("--summary", out.summaryFile, "Write a JSON summary of the run to this file");
  app.add_option("--frame-delta", out.frameDelta, "Seconds per headless frame (default 1/60)")
      ->check(CLI::Range(0.001f, 1.0f));
  app.add_option("--scene", out.scene, "Scene of the build list to start instead of the game (e.g. Demo/Characters)");
  app.add_option("--test-level", out.testLevel,
                 "Play the K-th level template whatever the level counter (0: the scene's test level)")
      ->check(CLI::NonNegativeNumber);

  CLI::App* level = app.add_subcommand("level", "Level-authoring tools (they read and write content/Resources)");
  level->require_subcommand(1);
  CLI::App* items = level->add_subcommand("items", "List the placeable items of Rule/LevelEditConfig by index");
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
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << app.help();
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "pixelway: " << e.what() << "\n\n" << app.help();
    return 2;
  }
  return std::nullopt;
}
