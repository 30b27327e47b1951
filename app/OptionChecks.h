#pragma once
// Checks for command-line numbers whose errors say the bound in words (the stock range checks
// print a 309-digit one), shared by the program's and the tools' command lines.

#include <CLI/CLI.hpp>

// A whole number of at least `least`. Text that is no number is left to the option's own
// conversion to report, except a minus sign where `least` is not negative: an unsigned option
// would take it and wrap round.
CLI::Validator AtLeast(long long least);

// Seconds per frame: a number from 0.001 to 1, so neither NaN nor infinity.
CLI::Validator FrameSeconds();
