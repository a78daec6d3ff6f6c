// The real-time loop: whole fixed steps from elapsed time, a capped catch-up, and one draw per
// pass however many steps it ran.

#include <gtest/gtest.h>

#include <vector>

#include "engine/Component.h"
#include "engine/FixedStepLoop.h"
#include "engine/GameObject.h"
#include "support/EngineTest.h"

namespace {

class Counter : public rk::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

class FixedStepLoopTest : public rktest::EngineTest {
 protected:
  Counter& counter = engine.CreateObject("Counter").AddComponent<Counter>();
  rk::FixedStepLoop loop;
};

TEST_F(FixedStepLoopTest, EachPassRunsItsWholeStepsAndDrawsOnce) {
  constexpr double step = rk::FixedStepLoop::kStep;
  struct Pass {
    double elapsed;
    int updates;  // of this pass
  };
  const Pass passes[] = {
      {0.0, 1},         // the first pass steps at once
      {0.4 * step, 0},  // a fast display: nothing to do yet
      {0.7 * step, 1},  // the carried part completes a step
      {3.0 * step, 3},  // a slow display catches up, drawing once
      {10.0, 15},       // a stall catches up a quarter second at most
      {0.0, 0},
  };
  int updates = 0;
  std::size_t presents = 0;
  for (const Pass& p : passes) {
    SCOPED_TRACE(p.elapsed);
    EXPECT_EQ(loop.Pass(engine, p.elapsed), p.updates);
    updates += p.updates;
    presents += p.updates > 0 ? 1 : 0;
    EXPECT_EQ(counter.updates, updates);
    EXPECT_EQ(backend.PresentedFrames(), presents);
  }
}

TEST_F(FixedStepLoopTest, AfterUpdateSeesEveryStepAndCanEndThePass) {
  constexpr double step = rk::FixedStepLoop::kStep;
  int seen = 0;
  EXPECT_EQ(loop.Pass(engine, 4.5 * step, [&] { return ++seen < 2; }), 2);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(backend.PresentedFrames(), 1u) << "the steps it ran are drawn";
  // A frame drawn inside the pass (for a screenshot) is not drawn again at its end.
  const auto drawEachStep = [&] {
    engine.Draw();
    return true;
  };
  EXPECT_EQ(loop.Pass(engine, step, drawEachStep), 4);  // the rest of the last pass, and this one
  EXPECT_EQ(backend.PresentedFrames(), 5u);
}

TEST_F(FixedStepLoopTest, AQuitEndsThePass) {
  EXPECT_EQ(loop.Pass(engine, 0.1,
                      [&] {
                        engine.RequestQuit();
                        return true;
                      }),
            1);
  EXPECT_EQ(loop.Pass(engine, 0.1), 0);
}

TEST_F(FixedStepLoopTest, StepIsUpdateThenDraw) {
  engine.Step(1.f / 60.f);
  engine.Draw();
  EXPECT_EQ(backend.PresentedFrames(), 1u) << "a drawn frame is not drawn again";
  engine.Update(1.f / 60.f);
  engine.Update(1.f / 60.f);
  EXPECT_EQ(backend.PresentedFrames(), 1u);
  EXPECT_EQ(counter.updates, 3);
}

}  // namespace
