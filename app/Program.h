#pragma once
// One run of the game as the command line asks.

#include "app/Options.h"

// Runs the game; returns the process exit code.
int RunProgram(const ProgramOptions& options);
