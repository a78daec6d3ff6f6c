#pragma once
// The built program run headless as a player would, each test with a data directory of its own;
// the save is read back with --export-save.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDir.h"

extern char** environ;

namespace replaytest {

inline std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ProgramRunTest : public ::testing::Test {
 protected:
  /// Starts the program with `args` and --data-dir, its output going to out.txt and err.txt.
  pid_t Start(std::vector<std::string> args, const std::string& name = "run") {
    args.insert(args.begin(), RUSKET_BINARY);
    args.insert(args.end(), {"--data-dir", (dir / "data").string()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = (dir / (name + ".out")).string();
    const std::string err = (dir / (name + ".err")).string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  /// Runs the program to its end; returns its standard output, or nothing when it failed.
  std::optional<std::string> TryRusket(std::vector<std::string> args, const std::string& name = "run") {
    const pid_t pid = Start(std::move(args), name);
    int status = -1;
    if (pid != 0) waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return ReadFile(dir / (name + ".out"));
  }
  std::string Rusket(std::vector<std::string> args) {
    auto out = TryRusket(std::move(args));
    EXPECT_TRUE(out.has_value()) << ReadFile(dir / "run.err");
    return out.value_or("");
  }
  std::vector<std::string> Headless(double seconds, const std::string& script) {
    std::vector<std::string> args{"--headless", "--seconds", std::to_string(seconds), "--seed", "7"};
    if (!script.empty()) args.insert(args.end(), {"--replay", std::string(RUSKET_SCRIPTS) + "/" + script});
    return args;
  }
  /// Plays `seconds` headless with the seed (and the input script of this folder, if any).
  void Play(double seconds, const std::string& script) { Rusket(Headless(seconds, script)); }
  /// Plays a script written here.
  void PlayText(double seconds, const std::string& text) {
    std::ofstream(dir / "script.txt") << text;
    Rusket({"--headless", "--seconds", std::to_string(seconds), "--seed", "7", "--replay",
            (dir / "script.txt").string()});
  }
  nlohmann::json Save() { return nlohmann::json::parse(Rusket({"--export-save"})); }
  /// A player who has seen the intro: the game starts as soon as its scene shows.
  void BeReturningPlayer() {
    Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/returning_player.json"});
  }

  rktest::ScopedEnv noKey{"RUSKET_PREFS_KEY", nullptr};
  rktest::TempDir dir;
};

}  // namespace replaytest
