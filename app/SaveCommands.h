#pragma once
// The player's stored game from the command line: export, validated import, and the
// persistent store and record of a run.

#include <filesystem>

#include "CommandLine.h"
#include "engine/Engine.h"

namespace rusket {

/// --data-dir, else the platform's data directory for the game.
std::filesystem::path DataDirectory(const Options& options);

/// --export-save: prints the stored save document. Returns the exit code.
int ExportSave(const Options& options);
/// --import-save FILE: stores FILE as the save document if it reads as one; otherwise one
/// line on stderr, exit code 1, and the store untouched.
int ImportSave(const Options& options);

/// Installs the persistent preference store on `engine` and loads the player record.
/// Throws rk::StorageError when the store cannot be used.
void OpenPlayerRecord(rk::Engine& engine, const Options& options);

}  // namespace rusket
