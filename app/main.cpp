#include "app/LevelTools.h"
#include "app/Options.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  ProgramOptions options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  if (!options.levelTool.empty()) return RunLevelTool(options);
  // There is no window yet: every run is headless.
  return RunProgram(options);
}
