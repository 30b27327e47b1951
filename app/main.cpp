/*
 * Tries the subcommands first, then the options, then a level tool, and otherwise runs the game.
 */
#include <string_view>

#include "app/Bake.h"
#include "app/LevelTools.h"
#include "app/Options.h"
#include "app/Program.h"
#include "app/RulesCommand.h"

int main(int argc, char** argv) {
  // Shifted by one, so the command's own word becomes argv[0].
  if (argc > 1 && std::string_view(argv[1]) == "bake") return RunBake(argc - 1, argv + 1);
  if (argc > 1 && std::string_view(argv[1]) == "rules") return RunRules(argc - 1, argv + 1);
  ProgramOptions options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  if (!options.levelTool.empty()) return RunLevelTool(options);
  return RunProgram(options);
}
