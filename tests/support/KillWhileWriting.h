#pragma once
// One round of a crash test: a forked writer is killed with SIGKILL at a random moment.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace rktest {

/// Forks `writer(ackFd)`, which must write one int to `ackFd` after each durable write and never
/// return, then kills it after a random delay of up to `maxDelayMicros`. Most rounds first wait
/// for one acknowledgement, so the run makes progress however slow the disk is; every fourth may
/// kill the writer while it opens its store. `acked` ends as the last acknowledged number.
inline void KillWhileWriting(int round, std::mt19937& rng, int maxDelayMicros,
                             const std::function<void(int ackFd)>& writer, int& acked) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(fds[0]);
    writer(fds[1]);
    ::_exit(5);  // writers never return
  }
  ::close(fds[1]);
  if (round % 4 != 0) {
    ASSERT_EQ(::read(fds[0], &acked, sizeof acked), static_cast<ssize_t>(sizeof acked));
  }
  std::uniform_int_distribution<int> delayMicros(0, maxDelayMicros);
  std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
  for (int n = 0; ::read(fds[0], &n, sizeof n) == sizeof n;) acked = n;
  ::close(fds[0]);
}

}  // namespace rktest
