#pragma once
// The level-authoring tools behind `pixelway level ...`: they read the content through the game's
// own loaders and print to stdout; `replace` writes the changed template back to its file.

#include "app/Options.h"

// Runs options.levelTool; 0 on success, 1 on a missing or bad template, record or object.
int RunLevelTool(const ProgramOptions& options);
