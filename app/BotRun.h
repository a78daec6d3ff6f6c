#pragma once
// --bot NAME: a simulated player plays the game. Each session is a launch of the game (splash,
// title, game scene) on the same data directory, stepped headless at 1/60 s; the session ends
// with the app sent to the background (pause, which saves) and closed, the calendar moves on by
// the time away, and the next launch sees that time on its clock as a returning player would.

#include "CommandLine.h"

namespace rusket {

/// Runs the bot of `options.bot` for `options.days` calendar days (or until `options.seconds`
/// of play). Returns the exit code.
int RunBot(const Options& options);

}  // namespace rusket
