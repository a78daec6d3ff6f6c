// A writer killed at random moments never leaves a store that fails to open or that holds
// anything but one of its flushes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/SqlitePreferences.h"
#include "support/TempDir.h"

namespace {

std::string Document(int n) {
  return "{\"seq\":" + std::to_string(n) + ",\"pad\":\"" + std::string(2000, 'p') + "\"}";
}

[[noreturn]] void WriterChild(const std::filesystem::path& dir, int ackFd) {
  try {
    auto prefs = rk::SqlitePreferences::Open(dir, [](std::string_view) {});
    for (int n = prefs->GetInt("seq") + 1;; ++n) {
      prefs->SetString("USER_DATA", Document(n));
      prefs->SetInt("seq", n);
      if (!prefs->Flush()) ::_exit(3);
      if (::write(ackFd, &n, sizeof n) != sizeof n) ::_exit(4);
    }
  } catch (...) {
    ::_exit(2);
  }
}

TEST(CrashTest, KilledWriterLeavesOneOfItsFlushes) {
  rktest::ScopedEnv noKey(rk::PrefsKey::kEnvironmentVariable, nullptr);
  rktest::TempDir dir;
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> delayMicros(0, 6000);
  constexpr int rounds = 150;
  int acked = 0;
  for (int round = 0; round < rounds; ++round) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      WriterChild(dir.Path(), fds[1]);
    }
    ::close(fds[1]);
    // Most rounds let the child finish one write first, so the run makes progress however
    // slow the disk is; the others may kill it while it opens the store.
    const bool waitForOne = round % 4 != 0;
    if (waitForOne) {
      ASSERT_EQ(::read(fds[0], &acked, sizeof acked), static_cast<ssize_t>(sizeof acked));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with " << WEXITSTATUS(status);
    for (int n = 0; ::read(fds[0], &n, sizeof n) == sizeof n;) acked = n;
    ::close(fds[0]);

    std::vector<std::string> reports;
    auto prefs =
        rk::SqlitePreferences::Open(dir.Path(), [&](std::string_view m) { reports.emplace_back(m); });
    const int seq = prefs->GetInt("seq");
    // Acknowledged flushes are durable; one more may have committed before its acknowledgement.
    ASSERT_TRUE(seq == acked || seq == acked + 1) << "round " << round << ": " << seq << " after " << acked;
    ASSERT_EQ(prefs->GetString("USER_DATA"), seq == 0 ? "" : Document(seq)) << "round " << round;
    ASSERT_TRUE(reports.empty()) << reports.front();
    acked = seq;
  }
  EXPECT_GE(acked, 3 * rounds / 4);  // every waiting round added at least one write
}

}  // namespace
