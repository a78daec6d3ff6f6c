// The built program's save commands, run as a player would run them.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TempDir.h"

// Runs the built binary as a child process and judges it from outside: by exit code, captured
// output and the files left in its data directory. Each test has its own temporary directory, and
// successive runs within a test share the store in it, so the order of runs matters. A headless
// run has to create the store before a test can export, replace or damage it. The refusal tests
// snapshot the database bytes first and compare them afterwards.
extern char** environ;

namespace {

using Json = nlohmann::ordered_json;

// An exit code of -1 means the child never started, which no test accepts as success or as the
// expected failure code 1.
struct Result {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Reads raw bytes so that databases can be compared exactly. A file that can't be opened yields an
// empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class SaveFileTest : public ::testing::Test {
 protected:
  /// Runs the program with `args` and --data-dir, capturing its output.
  Result Rusket(std::vector<std::string> args) {
    // The binary goes first because it serves both as argv[0] and as the path to spawn;
    // posix_spawn does not search PATH.
    args.insert(args.begin(), RUSKET_BINARY);
    args.push_back("--data-dir");
    args.push_back(data().string());
    // These pointers refer to the strings in args, so args must not change from here until the
    // spawn. The closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string out = (dir / "out.txt").string();
    const std::string err = (dir / "err.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptors 1 and 2 are the child's stdout and stderr. O_TRUNC matters because every run in
    // a test reuses the same two files.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    Result r;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      // Death by a signal maps to 128 plus its number, e.g. 11 gives 139, so a crash can't pass
      // for the expected exit code 1.
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    // Read only after waitpid, when the child has finished writing.
    r.out = ReadFile(out);
    r.err = ReadFile(err);
    return r;
  }
  std::filesystem::path data() const { return dir / "data"; }
  std::filesystem::path database() const { return data() / "prefs.db"; }
  std::string WriteFile(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // child gets the path.
    std::ofstream(dir / name, std::ios::binary) << text;
    return (dir / name).string();
  }
  Json Exported() {
    const Result r = Rusket({"--export-save"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Output that isn't JSON makes parse throw, which fails the test.
    return Json::parse(r.out);
  }

  // Children inherit this process's environment, so the variable is dealt with here, before the
  // first spawn.
  rktest::ScopedEnv noKey{"RUSKET_PREFS_KEY", nullptr};
  rktest::TempDir dir;
};

TEST_F(SaveFileTest, ARunSavesWhatExportShowsAndImportReplaces) {
  const Result none = Rusket({"--export-save"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("no saved game"), std::string::npos) << none.err;

  const Result run = Rusket({"--headless", "--seconds", "0.5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  Json doc = Exported();
  EXPECT_EQ(doc["allyList"].size(), 15u);
  EXPECT_GT(doc["statistics"]["LastSave"].get<double>(), 0);

  // Only two values of a full export change, so the import is otherwise a document the program
  // wrote itself.
  doc["ruby"] = 777;
  doc["homeName"] = "Imported";
  const Result imported = Rusket({"--import-save", WriteFile("save.json", doc.dump())});
  ASSERT_EQ(imported.exitCode, 0) << imported.err;
  EXPECT_EQ(Exported()["ruby"], 777);

  ASSERT_EQ(Rusket({"--headless", "--seconds", "0.2"}).exitCode, 0);  // loads it, plays, saves it
  const Json after = Exported();
  EXPECT_EQ(after["ruby"], 777);
  EXPECT_EQ(after["homeName"], "Imported");
}

TEST_F(SaveFileTest, ABadImportIsRefusedWithoutTouchingTheStore) {
  ASSERT_EQ(Rusket({"--headless", "--seconds", "0.2"}).exitCode, 0);
  const std::string before = ReadFile(database());
  const std::string exported = Rusket({"--export-save"}).out;

  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  // The last field is text the error must contain; for the wrongly typed value it is the offending
  // key.
  for (const Case& c :
       {Case{"truncated.json", exported.substr(0, exported.size() / 2), "is not a save document"},
        Case{"array.json", "[1,2,3]", "not a JSON object"}, Case{"typed.json", R"({"ruby":"lots"})", "ruby"},
        Case{"empty.json", "", "not JSON"}}) {
    const Result r = Rusket({"--import-save", WriteFile(c.name, c.text)});
    EXPECT_EQ(r.exitCode, 1) << c.name;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err;
  }
  const Result missing = Rusket({"--import-save", (dir / "nowhere.json").string()});
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("cannot read"), std::string::npos);

  // One comparison covers all five refused imports above.
  EXPECT_EQ(ReadFile(database()), before);
  EXPECT_EQ(Rusket({"--export-save"}).out, exported);
}

TEST_F(SaveFileTest, ADirectoryWhereAFileBelongsIsNamedAsOne) {
  const std::filesystem::path folder = dir / "folder";
  std::filesystem::create_directories(folder);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--import-save", folder.string()},
        std::vector<std::string>{"--headless", "--seconds", "0.2", "--replay", folder.string()}}) {
    const Result r = Rusket(args);
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_NE(r.err.find(folder.string() + " is a directory"), std::string::npos) << r.err;
  }
  // Also creates the data directory, as no successful run has made it yet.
  std::filesystem::create_directories(database());
  const Result r = Rusket({"--headless", "--seconds", "0.2"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("prefs.db is a directory"), std::string::npos) << r.err;
}

TEST_F(SaveFileTest, TheKeyFileIsCreatedWithoutATemporaryName) {
  ASSERT_EQ(Rusket({"--headless", "--seconds", "0.2"}).exitCode, 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data()))
    names.push_back(entry.path().filename().string());
  // Directory iteration has no set order, so sort before the exact comparison, which any leftover
  // file would fail.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"prefs.db", "prefs.key"}));
  // The mask drops bits such as set-user-ID, leaving exactly 0600 to match.
  EXPECT_EQ(std::filesystem::status(data() / "prefs.key").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SaveFileTest, ADamagedDatabaseStopsTheRunAndIsLeftAsItIs) {
  ASSERT_EQ(Rusket({"--headless", "--seconds", "0.2"}).exitCode, 0);
  std::filesystem::resize_file(database(), std::filesystem::file_size(database()) / 2);
  // Taken after the cut, so the later check compares against the damaged bytes.
  const std::string damaged = ReadFile(database());

  const Result run = Rusket({"--headless", "--seconds", "0.2"});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("left as it is"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(ReadFile(database()), damaged);
  EXPECT_EQ(Rusket({"--export-save"}).exitCode, 1);
}

}  // namespace
