// A writer killed at random moments never leaves a store that fails to open or that holds
// anything but one of its flushes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/prefs/SqlitePreferences.h"
#include "support/KillWhileWriting.h"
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
  constexpr int rounds = 150;
  int acked = 0;
  for (int round = 0; round < rounds; ++round) {
    rktest::KillWhileWriting(
        round, rng, 6000, [&](int ackFd) { WriterChild(dir.Path(), ackFd); }, acked);
    if (HasFatalFailure()) return;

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
