#pragma once
// Runs the game as the options say: headless for a number of game seconds, or in a window.

#include <chrono>

#include "CommandLine.h"

namespace rusket {

/// Returns the process exit code. `launched` is when the program started, for the start-up
/// figures of --report.
int Run(const Options& options,
        std::chrono::steady_clock::time_point launched = std::chrono::steady_clock::now());

}  // namespace rusket
