/*
 * Checks how coroutines started on a component run, wait and end. StartRoutine runs the body up to
 * its first wait at once; later resumes come from engine steps of 0.1 s each. The bodies push
 * numbers into marks, so its content shows how far a routine has got, and the engine's routine
 * count shows whether one is left over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"

namespace {

struct Host : rk::Component {};

class RoutineTest : public ::testing::Test {
 protected:
  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::GameObject& go = engine.CreateObject("Host");
  Host& host = go.AddComponent<Host>();
  std::vector<int> marks;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(0.1f);
  }
};

rk::Routine Steps(std::vector<int>& marks) {
  marks.push_back(1);
  co_await rk::NextFrame{};
  marks.push_back(2);
  co_await rk::Seconds{0.25f};
  marks.push_back(3);
}

TEST_F(RoutineTest, RunsToFirstWaitThenResumesOnLaterFrames) {
  host.StartRoutine(Steps(marks));
  EXPECT_EQ(marks, (std::vector<int>{1}));
  Frames(1);
  EXPECT_EQ(marks, (std::vector<int>{1, 2}));
  Frames(2);  // 0.2 s of the 0.25 s
  EXPECT_EQ(marks, (std::vector<int>{1, 2}));
  Frames(1);
  // The 0.25 s wait starts in the first frame, when 2 is pushed; three more frames give 0.3 s,
  // which passes it.
  EXPECT_EQ(marks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, GameSecondsFollowTimeScaleRealSecondsDoNot) {
  // The vector comes in as a parameter and not as a capture, because a coroutine keeps its
  // parameters but reads captures from the lambda object.
  auto waitGame = [](std::vector<int>& m) -> rk::Routine {
    co_await rk::Seconds{0.3f};
    m.push_back(1);
  };
  auto waitReal = [](std::vector<int>& m) -> rk::Routine {
    co_await rk::RealSeconds{0.3f};
    m.push_back(2);
  };
  rk::Time::SetTimeScale(0.f);
  host.StartRoutine(waitGame(marks));
  host.StartRoutine(waitReal(marks));
  // With a time scale of 0, four frames are 0.4 s of real time and no game time, so only the real
  // wait of 0.3 s ends.
  Frames(4);
  EXPECT_EQ(marks, (std::vector<int>{2}));
  rk::Time::SetTimeScale(1.f);
  Frames(4);
  EXPECT_EQ(marks, (std::vector<int>{2, 1}));
}

rk::Routine Child(std::vector<int>& marks) {
  marks.push_back(10);
  co_await rk::NextFrame{};
  marks.push_back(11);
}

rk::Routine Parent(std::vector<int>& marks) {
  co_await Child(marks);
  marks.push_back(12);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItAsAChild) {
  host.StartRoutine(Parent(marks));
  EXPECT_EQ(marks, (std::vector<int>{10}));
  // The child's end resumes the parent in the same frame, so 11 and 12 come together.
  Frames(1);
  EXPECT_EQ(marks, (std::vector<int>{10, 11, 12}));
}

rk::Routine Forever(std::vector<int>& marks) {
  for (;;) {
    marks.push_back(0);
    co_await rk::NextFrame{};
  }
}

TEST_F(RoutineTest, EndsWhenOwnerIsHiddenDisabledOrDestroyed) {
  host.StartRoutine(Forever(marks));
  Frames(2);
  // One mark from the start and one from each of the two frames.
  EXPECT_EQ(marks.size(), 3u);
  go.SetActive(false);
  Frames(2);
  EXPECT_EQ(marks.size(), 3u);
  go.SetActive(true);
  Frames(2);
  EXPECT_EQ(marks.size(), 3u);  // hiding ended it; showing does not restart it

  host.StartRoutine(Forever(marks));
  host.SetEnabled(false);
  Frames(1);
  EXPECT_EQ(marks.size(), 4u);
  host.SetEnabled(true);

  host.StartRoutine(Forever(marks));
  go.Destroy();
  Frames(2);
  EXPECT_EQ(marks.size(), 5u);
  EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, HiddenComponentCannotStartRoutines) {
  go.SetActive(false);
  // The id 0 means nothing was started: not even the part before the first wait runs.
  EXPECT_EQ(host.StartRoutine(Forever(marks)), 0u);
  EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, WaitUntilChecksEachFrame) {
  bool open = false;
  auto gate = [](bool& flag, std::vector<int>& m) -> rk::Routine {
    co_await rk::WaitUntil{[&flag] { return flag; }};
    m.push_back(7);
  };
  host.StartRoutine(gate(open, marks));
  Frames(3);
  EXPECT_TRUE(marks.empty());
  open = true;
  Frames(1);
  EXPECT_EQ(marks, (std::vector<int>{7}));
}

}  // namespace
