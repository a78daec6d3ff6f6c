// The program with --replay: a bad script fails before the run, a failing command fails the
// run with its line, an empty script is a plain run, quit ends it early.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct Result {
  int status = -1;
  std::string output;  // stdout and stderr
};

Result RunWithScript(const std::string& script, const std::string& extra = "") {
  const auto path = std::filesystem::temp_directory_path() /
                    ("rusket_replay_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                     "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt");
  std::ofstream(path) << script;
  // Each run keeps its save to itself, never in the player's own data directory.
  const auto dataDir = std::filesystem::path(path).replace_extension(".data");
  const std::string command = std::string(RUSKET_BINARY) +
                              " --headless --seconds 5 --seed 1 --report --replay '" + path.string() +
                              "' --data-dir '" + dataDir.string() + "' " + extra + " 2>&1";
  Result r;
  FILE* pipe = popen(command.c_str(), "r");
  std::array<char, 512> buffer{};
  while (pipe && fgets(buffer.data(), buffer.size(), pipe)) r.output += buffer.data();
  const int raw = pipe ? pclose(pipe) : -1;
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::filesystem::remove(path);
  std::filesystem::remove_all(dataDir);
  return r;
}

TEST(ReplayProgramTest, UnreadableLineFailsBeforeTheRun) {
  const Result r = RunWithScript("# start\n1 back\n2 jump over\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.output, ::testing::HasSubstr(": line 3: unknown command 'jump'"));
  EXPECT_THAT(r.output, ::testing::Not(::testing::HasSubstr("\"frames\"")));  // nothing ran
}

TEST(ReplayProgramTest, MissingButtonStopsTheRunWithItsLine) {
  const Result r = RunWithScript("0.5 back\n1 click SceneGame/no/such/button\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_THAT(r.output, ::testing::HasSubstr("line 2: click: no object at 'SceneGame/no/such/button'"));
  EXPECT_THAT(r.output, ::testing::HasSubstr("\"frames\":60"));  // stopped at one second
}

TEST(ReplayProgramTest, EmptyScriptIsARunWithoutInput) {
  const Result r = RunWithScript("");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::HasSubstr("\"frames\":300"));
}

TEST(ReplayProgramTest, QuitEndsTheRunEarly) {
  const Result r = RunWithScript("0.5 pause\n0.6 resume\n1.5 quit\n");
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_THAT(r.output, ::testing::HasSubstr("\"frames\":90"));
}

}  // namespace
