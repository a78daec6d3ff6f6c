#pragma once
// The program's options, parsed from argv.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace rusket {

struct Options {
  bool headless = false;
  std::optional<double> seconds;  // game seconds to run (headless)
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  std::string lang;
  std::string replayFile;
  std::string screenshotFile;
  std::optional<double> screenshotAt;
  bool exportSave = false;
  std::string importSaveFile;
  bool report = false;
  std::string bot;             // --bot NAME: a simulated player plays (headless)
  std::optional<double> days;  // calendar days the bot plays
  bool help = false;           // -h or --help: print HelpText() and exit
};

struct UsageError {
  std::string message;
};

/// Parses the command line (without argv[0]); a bad option or value gives a UsageError.
std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args);

/// One line that shows how the program is called.
const char* UsageLine();

/// Every option with what it does, as --help prints it (and the README shows it).
std::string HelpText();

/// What a person can run instead when no window can be opened, naming `program` by its path.
std::string NoDisplayAdvice(const std::string& program);

/// The names --lang takes, in the order the game lists its languages.
std::string LanguageNames();

}  // namespace rusket
