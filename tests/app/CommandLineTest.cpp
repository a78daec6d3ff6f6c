// The command line as a person meets it: the help, the language option's errors and spelling,
// the README's copy of the help, what a run without a display advises, and --report of a window run.

#include <sys/wait.h>

#include <string>
#include <variant>
#include <vector>

#include "CommandLine.h"
#include "ProgramRun.h"

namespace {

using rusket::Options;
using rusket::ParseCommandLine;
using rusket::UsageError;

// The parser gives either options or a usage error, and ErrorOf turns that into text, with
// "(accepted)" standing for success so that a comparison with an expected message fails readably.
// The first tests call the parser in this process; the later ones start the built program and read
// what it prints or what it leaves in run.err. HelpText is the one reference for both the README
// and the program's own output.
std::string ErrorOf(const std::vector<std::string>& args) {
  const auto parsed = ParseCommandLine(args);
  const auto* error = std::get_if<UsageError>(&parsed);
  return error ? error->message : "(accepted)";
}

TEST(CommandLineTest, HelpIsAskedForWithEitherSpellingWhateverElseIsThere) {
  // The third list holds a language that is an error by itself: help must win over it, even when
  // asked for afterwards.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"-h"}, {"--help"}, {"--lang", "klingon", "--help"}, {"--seconds", "3", "-h"}}) {
    const auto parsed = ParseCommandLine(args);
    // The assertion ends the test before std::get, which throws when the variant holds the error.
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << args.front();
    EXPECT_TRUE(std::get<Options>(parsed).help) << args.front();
  }
}

TEST(CommandLineTest, ALanguageIsNamedInAnyCaseAndStoredAsTheGameSpellsIt) {
  const std::vector<std::pair<std::string, std::string>> cases = {{"english", "English"},
                                                                  {"ARABIC", "Arabic"},
                                                                  {"chinesesimplified", "ChineseSimplified"},
                                                                  {"Japanese", "Japanese"}};
  for (const auto& [given, stored] : cases) {
    const auto parsed = ParseCommandLine({"--lang", given});
    ASSERT_TRUE(std::holds_alternative<Options>(parsed)) << given << ": " << ErrorOf({"--lang", given});
    EXPECT_EQ(std::get<Options>(parsed).lang, stored);
  }
}

TEST(CommandLineTest, AWrongOrMissingValueSaysWhat) {
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  // An option's name is not taken as the value of the option before it, so "--lang --data-dir x"
  // lacks a value. The last two rows use known options in a run of the wrong kind.
  const std::vector<Case> cases = {
      {{"--lang", "klingon"}, "not a language: klingon (one of English, Korean,"},
      {{"--lang", "Default"}, "not a language: Default"},
      {{"--lang", "--data-dir", "x"}, "--lang needs a value"},
      {{"--lang"}, "--lang needs a value"},
      {{"--replay", "--report"}, "--replay needs a value"},
      {{"--bot", "casual"}, "--bot is for --headless runs"},
      {{"--headless", "--seconds", "1", "--days", "2"}, "--days is for --bot runs"},
  };
  for (const Case& c : cases) EXPECT_NE(ErrorOf(c.args).find(c.says), std::string::npos) << ErrorOf(c.args);
  // The closing bracket is part of the search, so the list must run on to its last name.
  EXPECT_NE(ErrorOf({"--lang", "klingon"}).find("Turkish)"), std::string::npos) << "every name is listed";
}

TEST(CommandLineTest, TheReadmeShowsTheHelpAsTheProgramPrintsIt) {
  const std::string readme = replaytest::ReadFile(RUSKET_README);
  // Each search starts from the place found before, so fences in earlier sections are passed over;
  // each result is checked before it serves as an offset.
  const std::size_t section = readme.find("## Command line");
  ASSERT_NE(section, std::string::npos);
  const std::size_t open = readme.find("```\n", section);
  ASSERT_NE(open, std::string::npos);
  const std::size_t close = readme.find("\n```", open + 4);
  ASSERT_NE(close, std::string::npos);
  // The opening fence and its newline are four characters, and the newline before the closing
  // fence belongs to the help. With open at 100 and close at 150 the text starts at 104 and is 47
  // characters long.
  EXPECT_EQ(readme.substr(open + 4, close + 1 - (open + 4)), rusket::HelpText());
}

using replaytest::ProgramRunTest;

TEST_F(ProgramRunTest, HelpIsPrintedAndTheProgramEndsWell) {
  EXPECT_EQ(Rusket({"--help"}), rusket::HelpText());
}

TEST_F(ProgramRunTest, WithoutADisplayTheAdviceNamesTheBuiltProgramAndWhatWorks) {
  // On a desktop any of these variables could give the program a window or choose a driver, and
  // the run would not fail as the test needs.
  const rktest::ScopedEnv noX{"DISPLAY", nullptr}, noWayland{"WAYLAND_DISPLAY", nullptr},
      noDriver{"SDL_VIDEODRIVER", nullptr};
  EXPECT_FALSE(TryRusket({}).has_value()) << "no window, no run";
  const std::string err = replaytest::ReadFile(dir / "run.err");
  // The binary's path is joined to the literal at compile time, so the advice must show the very
  // path that was run.
  EXPECT_NE(err.find("xvfb-run -a " RUSKET_BINARY), std::string::npos) << err;
  EXPECT_NE(err.find(RUSKET_BINARY " --headless --seconds"), std::string::npos) << err;
  EXPECT_NE(err.find("--screenshot"), std::string::npos) << err;
}

TEST_F(ProgramRunTest, AWindowRunReportsAtExitWithItsStartUpTimes) {
  // The off-screen video driver, asked for by name, is a window without a display.
  const rktest::ScopedEnv offscreen{"SDL_VIDEODRIVER", "offscreen"}, silent{"SDL_AUDIODRIVER", "dummy"};
  // The stream is a temporary, closed at the end of this statement, so the script is complete
  // before the program reads it. Quitting at 4 s leaves time for the game screen to show.
  std::ofstream(dir / "quit.txt") << "4 quit\n";
  const std::string out = Rusket({"--report", "--replay", (dir / "quit.txt").string()});
  const nlohmann::json report = nlohmann::json::parse(out);
  EXPECT_GT(report["frames"].get<int>(), 0);
  const nlohmann::json& startup = report["startup"];
  // A time that was not measured is not a number; the test stops here before reading it as one.
  ASSERT_TRUE(startup["firstFrameSeconds"].is_number()) << out;
  ASSERT_TRUE(startup["gameScreenSeconds"].is_number()) << out << " (the game shows about 2 s in)";
  EXPECT_LT(startup["firstFrameSeconds"].get<double>(), startup["gameScreenSeconds"].get<double>());
}

}  // namespace
