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
};

struct UsageError {
  std::string message;
};

/// Parses the command line (without argv[0]); a bad option or value gives a UsageError.
std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args);

/// One line that shows how the program is called.
const char* UsageLine();

}  // namespace rusket
