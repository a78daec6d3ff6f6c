/*
 * Turns the argument strings into Options or the first UsageError met. Two tables drive it: one
 * maps a bare flag to the bool it sets, the other maps an option to a function that checks its
 * value and stores it in the Options being filled. One loop walks the arguments and looks each up,
 * flags first. Rules between options are checked after the loop, so the options may come in any
 * order.
 */
#include "CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "core/GlobalOption.h"
#include "engine/Enum.h"

namespace rusket {

namespace {

// The whole string has to be used up: "1.5s" fails because parsing stops at the s. from_chars also
// reads "inf" and "nan", which isfinite turns away.
bool ParseDouble(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// A minus sign is refused for an unsigned type, and a number too big for 64 bits comes back as an
// error in ec rather than wrapped.
bool ParseUint(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && !text.empty();
}

}  // namespace

const char* UsageLine() {
  return "usage: rusket [--headless --seconds S] [--seed N] [--data-dir DIR] [--lang NAME] "
         "[--replay FILE] [--screenshot FILE --at S] [--export-save] [--import-save FILE] [--report]";
}

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  using Taker = std::function<std::optional<std::string>(const std::string&)>;
  // The function made here keeps a reference into o, so it may not be used once o is gone; both
  // tables live beside o in ParseCommandLine.
  auto text = [](std::string& field) -> Taker {
    return [&field](const std::string& v) -> std::optional<std::string> {
      if (v.empty()) return "an empty value";
      field = v;
      return std::nullopt;
    };
  };
  auto seconds = [](std::optional<double>& field) -> Taker {
    return [&field](const std::string& v) -> std::optional<std::string> {
      double d = 0;
      if (!ParseDouble(v, d) || d < 0) return "not a number of seconds: " + v;
      field = d;
      return std::nullopt;
    };
  };
  const std::map<std::string, Taker> valued = {
      {"--seconds", seconds(o.seconds)},
      {"--at", seconds(o.screenshotAt)},
      {"--seed",
       [&o](const std::string& v) -> std::optional<std::string> {
         std::uint64_t n = 0;
         if (!ParseUint(v, n)) return "not a seed: " + v;
         o.seed = n;
         return std::nullopt;
       }},
      {"--data-dir", text(o.dataDir)},
      {"--lang",
       [&o](const std::string& v) -> std::optional<std::string> {
         const auto lang = rk::EnumParse<GlobalOption::Language>(v);
         if (!lang || *lang == GlobalOption::Language::Default) return "not a language: " + v;
         o.lang = v;
         return std::nullopt;
       }},
      {"--replay", text(o.replayFile)},
      {"--screenshot", text(o.screenshotFile)},
      {"--import-save", text(o.importSaveFile)},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--export-save", &o.exportSave}, {"--report", &o.report}};

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(a);
    if (v == valued.end()) return UsageError{"unknown option: " + a};
    if (i + 1 >= args.size()) return UsageError{a + " needs a value"};
    // Taking the value steps i past it, so it is not looked up as an option: "--data-dir --report"
    // names a directory called --report. A repeated option overwrites its earlier value.
    if (auto err = v->second(args[++i])) return UsageError{a + ": " + *err};
  }
  if (o.headless && !o.seconds) return UsageError{"--headless needs --seconds S"};
  if (o.seconds && !o.headless) return UsageError{"--seconds is for --headless runs"};
  if (!o.screenshotFile.empty() && !o.screenshotAt) return UsageError{"--screenshot needs --at S"};
  if (o.screenshotAt && o.screenshotFile.empty()) return UsageError{"--at needs --screenshot FILE"};
  if (o.exportSave && !o.importSaveFile.empty())
    return UsageError{"--export-save and --import-save exclude each other"};
  return o;
}

}  // namespace rusket
