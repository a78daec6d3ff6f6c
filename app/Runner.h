#pragma once
// Runs the game as the options say: headless for a number of game seconds, or in a window.

#include "CommandLine.h"

namespace rusket {

/// Returns the process exit code.
int Run(const Options& options);

}  // namespace rusket
