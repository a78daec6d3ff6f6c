/*
 * Turns the argument list into Options or a single UsageError, and builds the help texts.
 * ParseCommandLine looks up each argument in two tables, one of plain flags and one of options
 * whose handler checks and stores the value that follows. Rules between options are checked after
 * the loop, so the order on the command line does not matter. Language names come from the enum
 * for parsing, errors and help alike, which keeps the three in step.
 */
#include "CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "core/GlobalOption.h"
#include "engine/Enum.h"
#include "engine/Excerpt.h"

namespace rusket {

namespace {

// Accepts the text only if the number uses all of it, so "12s" fails at the "s". The finite check
// is needed because from_chars also reads "inf" and "nan". `out` may be written even when the
// result is false.
bool ParseDouble(const std::string& text, double& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// from_chars takes no sign for an unsigned type, so "-1" fails, and a value above
// 18446744073709551615 fails as out of range instead of wrapping.
bool ParseUint(const std::string& text, std::uint64_t& out) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc{} && ptr == end && !text.empty();
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, which a plain char can hold, hence the casts.
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<GlobalOption::Language> ParseLanguage(std::string_view name) {
  for (const rk::EnumMember& m : rk::EnumMembers<GlobalOption::Language>()) {
    const auto lang = static_cast<GlobalOption::Language>(m.value);
    // Default is no language a user can name, so it is passed over here as it is in LanguageNames.
    if (lang != GlobalOption::Language::Default && SameLetters(m.name, name)) return lang;
  }
  return std::nullopt;
}

// Words of `text` in lines of at most `width` characters, each line after `indent` spaces.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width) {
  std::istringstream words(text);
  std::string out, line, word;
  while (words >> word) {
    // The 1 is the space before the word: at width 10, "abcd" and "efghi" just fit on one line. A
    // word longer than the width is not broken but gets a line of its own, since an empty line is
    // never flushed.
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += std::string(indent, ' ') + line + '\n';
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) out += std::string(indent, ' ') + line + '\n';
  return out;
}

}  // namespace

std::string LanguageNames() {
  std::string out;
  for (const rk::EnumMember& m : rk::EnumMembers<GlobalOption::Language>()) {
    if (static_cast<GlobalOption::Language>(m.value) == GlobalOption::Language::Default) continue;
    out += (out.empty() ? "" : ", ") + std::string(m.name);
  }
  return out;
}

std::string HelpText() {
  constexpr std::size_t kColumn = 30;  // where the descriptions start
  std::string text =
      "usage: rusket [OPTION]...\n"
      "Plays Rusket in a window, or without one for --headless runs.\n"
      "\n"
      "  -h, --help                  print this help and exit\n"
      "  --headless --seconds S      run S seconds of game time without a window, in fixed\n"
      "                              1/60 s steps, as fast as the machine goes\n"
      "  --seed N                    seed of the random service (default: from the clock)\n"
      "  --data-dir DIR              where the save and the settings live (default:\n"
      "                              $XDG_DATA_HOME/rusket or ~/.local/share/rusket)\n"
      "  --lang NAME                 start in this language, written in any case; it stays\n"
      "                              chosen. NAME is one of:\n";
  // Wrapped ends its last line with a newline, so the next option starts on a fresh line. The
  // width excludes the indent: lines reach column 92 at most.
  text += Wrapped(LanguageNames(), kColumn, 62);
  text +=
      "  --replay FILE               feed the input script FILE, one \"SECONDS ACTION\" a line\n"
      "  --screenshot FILE --at S    write the frame at game time S as a 720 x 1280 PNG\n"
      "                              (works headless)\n"
      "  --export-save               print the stored save document (JSON) and exit\n"
      "  --import-save FILE          store FILE as the save document and exit (checked first)\n"
      "  --report                    at exit print one JSON object with frame times and the\n"
      "                              seconds from launch to the first frame and to the game screen\n"
      "  --headless --bot NAME       a simulated player plays: casual, active or idle; with\n"
      "    [--days D] [--seconds S]  --report, its milestones and income samples. It plays D\n"
      "                              calendar days (default 1) in sessions, or S seconds of play\n"
      "\n"
      "A bad option prints one usage line and exits with code 2. Without a display, run the\n"
      "window under xvfb-run, or headless with --screenshot to see a frame.\n";
  return text;
}

std::string NoDisplayAdvice(const std::string& program) {
  // The sample takes its picture at the very end of the run; --at may equal --seconds, but a
  // headless run refuses a later one.
  return "Without a display, play in a virtual one (xvfb-run is in Debian's xvfb package):\n"
         "  xvfb-run -a " +
         program +
         "\n"
         "or run headless and look at a frame:\n"
         "  " +
         program + " --headless --seconds 12 --screenshot frame.png --at 12\n";
}

const char* UsageLine() {
  return "usage: rusket [-h | --help] [--headless --seconds S] [--seed N] [--data-dir DIR] [--lang NAME] "
         "[--replay FILE] [--screenshot FILE --at S] [--export-save] [--import-save FILE] [--report] "
         "[--bot NAME [--days D]]";
}

std::variant<Options, UsageError> ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  using Taker = std::function<std::optional<std::string>(const std::string&)>;
  // Empty values are refused because an empty string in Options means the option was not given. A
  // Taker returns the error text, or nothing once the value is stored.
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
      if (!ParseDouble(v, d) || d < 0) return "not a number of seconds: " + rk::Excerpt(v);
      field = d;
      return std::nullopt;
    };
  };
  // The handlers hold references into `o`, so this table must not outlive it.
  const std::map<std::string, Taker> valued = {
      {"--seconds", seconds(o.seconds)},
      {"--at", seconds(o.screenshotAt)},
      {"--seed",
       [&o](const std::string& v) -> std::optional<std::string> {
         std::uint64_t n = 0;
         if (!ParseUint(v, n)) return "not a seed: " + rk::Excerpt(v);
         o.seed = n;
         return std::nullopt;
       }},
      {"--data-dir", text(o.dataDir)},
      {"--lang",
       [&o](const std::string& v) -> std::optional<std::string> {
         const auto lang = ParseLanguage(v);
         if (!lang) return "not a language: " + rk::Excerpt(v) + " (one of " + LanguageNames() + ")";
         // Stores the enum's own spelling, whatever case was typed.
         o.lang = rk::EnumName(*lang);
         return std::nullopt;
       }},
      {"--replay", text(o.replayFile)},
      {"--bot", text(o.bot)},
      {"--days", seconds(o.days)},
      {"--screenshot", text(o.screenshotFile)},
      {"--import-save", text(o.importSaveFile)},
  };
  const std::map<std::string, bool*> flags = {
      {"--headless", &o.headless}, {"--export-save", &o.exportSave}, {"--report", &o.report}};

  // Help is looked for first, so it wins even beside a bad option: "--bogus --help" prints help.
  // It returns fresh Options, with nothing else set.
  for (const std::string& a : args)
    if (a == "-h" || a == "--help") {
      Options help;
      help.help = true;
      return help;
    }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
      continue;
    }
    auto v = valued.find(a);
    if (v == valued.end()) return UsageError{"unknown option: " + rk::Excerpt(a)};
    // An option in the value's place means the value was left out.
    if (i + 1 >= args.size() || args[i + 1].starts_with("--")) return UsageError{a + " needs a value"};
    // The increment consumes the value, so the loop does not read it as an option; the bounds
    // check above must come first. A value with a single dash gets this far: "--seconds -5" is
    // refused by its handler as negative. When an option is repeated, the last value stays.
    if (auto err = v->second(args[++i])) return UsageError{a + ": " + *err};
  }
  if (!o.bot.empty() && !o.headless) return UsageError{"--bot is for --headless runs"};
  if (o.days && o.bot.empty()) return UsageError{"--days is for --bot runs"};
  // RunHeadless dereferences `seconds` without a test and relies on this check. A bot run may omit
  // it, as its day count has a default.
  if (o.headless && !o.seconds && o.bot.empty()) return UsageError{"--headless needs --seconds S"};
  if (o.seconds && !o.headless) return UsageError{"--seconds is for --headless runs"};
  if (!o.screenshotFile.empty() && !o.screenshotAt) return UsageError{"--screenshot needs --at S"};
  if (o.screenshotAt && o.screenshotFile.empty()) return UsageError{"--at needs --screenshot FILE"};
  // Run would act on the export first and return, leaving the import undone, so the pair is
  // refused.
  if (o.exportSave && !o.importSaveFile.empty())
    return UsageError{"--export-save and --import-save exclude each other"};
  return o;
}

}  // namespace rusket
