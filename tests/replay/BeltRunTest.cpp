// The built program played headless for two minutes, as a player would, then its save exported.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class BeltRunTest : public ::testing::Test {
 protected:
  /// Runs the program with `args` and --data-dir; returns its standard output.
  std::string Rusket(std::vector<std::string> args) {
    args.insert(args.begin(), RUSKET_BINARY);
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (dir / "out.txt").string();
    const std::string err = (dir / "err.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(err);
    return ReadFile(out);
  }
  /// Plays `seconds` headless with the seed (and the input script, if any), then exports the save.
  nlohmann::json Play(double seconds, const std::string& script) {
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--seed", "7"};
    if (!script.empty()) args.insert(args.end(), {"--replay", std::string(RUSKET_SCRIPTS) + "/" + script});
    Rusket(args);
    return nlohmann::json::parse(Rusket({"--export-save"}));
  }

  rktest::ScopedEnv noKey{"RUSKET_PREFS_KEY", nullptr};
  rktest::TempDir dir;
};

TEST_F(BeltRunTest, TappingInTimeEarnsCoinsCombosAndFever) {
  const nlohmann::json save = Play(122, "belt_taps_in_time.txt");
  EXPECT_GT(save["coin"].get<long long>(), 0);
  EXPECT_NE(save["statistics"]["TotalCoin"].get<std::string>(), "0");
  EXPECT_GT(save["statistics"]["TopCombo"].get<int>(), 5);
  EXPECT_GE(save["statistics"]["TotalFever"].get<int>(), 1);
}

TEST_F(BeltRunTest, TappingEveryQuarterSecondFailsTargetsButStillPays) {
  const nlohmann::json save = Play(122, "belt_taps.txt");
  EXPECT_GT(save["coin"].get<long long>(), 0);
  EXPECT_NE(save["statistics"]["TotalCoin"].get<std::string>(), "0");
  // A tap with nothing in the zone fails the next target to arrive: blind taps four times a second
  // fail nearly every target, which still pays its size.
  EXPECT_LE(save["statistics"]["TopCombo"].get<int>(), 1);
}

TEST_F(BeltRunTest, WithoutTapsTargetsThatRideOffStillPay) {
  const nlohmann::json save = Play(30, "");
  EXPECT_GT(save["coin"].get<long long>(), 0);
  EXPECT_NE(save["statistics"]["TotalCoin"].get<std::string>(), "0");
  EXPECT_EQ(save["statistics"]["TopCombo"].get<int>(), 0);
}

}  // namespace
