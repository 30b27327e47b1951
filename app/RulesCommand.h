#pragma once
// `pixelway rules`: writes the game's rules table (GameRules, the physics layers, the cube tags and
// the gate kinds) as JSON on standard output, for the content generators to read, so they never
// type a number of the game's again.

#include <iosfwd>

// The table as one JSON object, keys sorted, two-space indent, ending in a newline.
void WriteRulesJson(std::ostream& out);

// argv[0] is "rules"; no other argument is taken. Returns the exit code: 0, or 2 for an argument.
int RunRules(int argc, char** argv);
