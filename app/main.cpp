#include "app/Options.h"
#include "app/Program.h"

int main(int argc, char** argv) {
  ProgramOptions options;
  if (auto code = ParseOptions(argc, argv, options)) return *code;
  return RunProgram(options);
}
