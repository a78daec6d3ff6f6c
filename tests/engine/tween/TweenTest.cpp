/*
 * Checks the easing curves as plain functions, then tweens driven by a real engine on a null
 * backend. Each fixture test starts tweens on scene objects, passes time with Run or Step, and
 * reads positions, scales, colours or callback counts in between. Time passes only in those calls,
 * so a test can move an object, change a time factor or kill a tween at a chosen moment. The tween
 * time factor and the time scale are static and outlive the fixture's engine, so they must be
 * reset after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace {

using rk::Ease;
using rk::Tween;

// ---- easing curves

struct EaseCase {
  Ease ease;
  float at;
  float expected;
};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const rk::EnumMember& m : rk::EnumMembers<Ease>()) {
    const auto ease = static_cast<Ease>(m.value);
    EXPECT_FLOAT_EQ(rk::EaseValue(ease, 0.f), 0.f) << m.name;
    EXPECT_FLOAT_EQ(rk::EaseValue(ease, 1.f), 1.f) << m.name;
    EXPECT_FLOAT_EQ(rk::EaseValue(ease, -3.f), 0.f) << m.name << " clamps below";
    EXPECT_FLOAT_EQ(rk::EaseValue(ease, 7.f), 1.f) << m.name << " clamps above";
  }
}

TEST(Ease, CurvesHaveTheirShapes) {
  // Rounded results of the usual formulas, hence the 1e-4 tolerance. InSine at 0.5 is 1 -
  // cos(pi/4) = 0.29289 and InOutCirc at 0.25 is (1 - sqrt(0.75)) / 2 = 0.066987. InBack is
  // negative at half time because it first backs away from the target.
  const EaseCase cases[] = {
      {Ease::Linear, 0.25f, 0.25f},        {Ease::InSine, 0.5f, 0.29289f},
      {Ease::OutSine, 0.5f, 0.70711f},     {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, 0.14645f},  {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCirc, 0.5f, 0.5f},       {Ease::InOutCirc, 0.25f, 0.066987f},
      {Ease::OutBounce, 1.f / 2.75f, 1.f}, {Ease::InBack, 0.5f, -0.087698f},
  };
  for (const EaseCase& c : cases)
    EXPECT_NEAR(rk::EaseValue(c.ease, c.at), c.expected, 1e-4f) << rk::EnumName(c.ease) << " at " << c.at;
}

TEST(Ease, InCurvesLagAndOutCurvesLead) {
  const Ease ins[] = {Ease::InSine, Ease::InQuad, Ease::InCubic, Ease::InCirc, Ease::InExpo};
  const Ease outs[] = {Ease::OutSine, Ease::OutQuad, Ease::OutCubic, Ease::OutCirc, Ease::OutExpo};
  // The sum of tenths drifts, so the bound is 0.95: t takes nine values up to about 0.9 and cannot
  // slip in one near 1, where a curve and the line meet and the strict comparisons would fail.
  for (float t = 0.1f; t < 0.95f; t += 0.1f) {
    for (Ease e : ins) EXPECT_LT(rk::EaseValue(e, t), t) << rk::EnumName(e);
    for (Ease e : outs) EXPECT_GT(rk::EaseValue(e, t), t) << rk::EnumName(e);
  }
  float peak = 0.f;
  for (float t = 0.f; t <= 1.f; t += 0.01f) peak = std::max(peak, rk::EaseValue(Ease::OutElastic, t));
  EXPECT_GT(peak, 1.1f) << "elastic overshoots";
}

// ---- tweens in a running engine

struct Tint : rk::Component, rk::ColorTarget {
  glm::vec4 color{1.f};
  glm::vec4 GetTweenColor() const override { return color; }
  void SetTweenColor(const glm::vec4& c) override { color = c; }
};

class TweenTest : public ::testing::Test {
 protected:
  // Runs after a failed test too, so a factor of 0 set there cannot freeze the tweens of the next
  // one.
  void TearDown() override {
    rk::TweenManager::SetTimeFactor(1.f);
    rk::Time::SetTimeScale(1.f);
  }
  void Run(float seconds, float step = 0.01f) {
    // The 1e-4 margin keeps rounding in the sum from adding a step: Run(0.5f) makes 50 steps of
    // 0.01, not 51. A length that is no multiple of the step is rounded up to whole steps.
    for (float t = 0.f; t < seconds - 1e-4f; t += step) engine.Step(step);
  }
  rk::TweenManager& Manager() { return rk::TweenManager::Of(engine); }

  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::GameObject& go = engine.CreateObject("Coin");
};

TEST_F(TweenTest, MoveReachesItsTargetOnTimeAndCompletesOnce) {
  int completed = 0;
  Tween t = Tween::LocalMoveX(go, 100.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Run(0.5f);
  EXPECT_NEAR(go.LocalPosition().x, 50.f, 0.01f);
  EXPECT_TRUE(t.IsPlaying());
  Run(0.6f);
  EXPECT_FLOAT_EQ(go.LocalPosition().x, 100.f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);  // a spent handle does nothing
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AxisMovesLeaveTheOtherAxesToOtherTweens) {
  go.SetLocalPosition({0.f, 0.f, 5.f});
  // X ends first. If the Y tween wrote whole positions taken at its own start, it would undo x =
  // 10 by the end.
  Tween::LocalMoveX(go, 10.f, 0.2f);
  Tween::LocalMoveY(go, 20.f, 0.4f);
  Run(0.5f);
  EXPECT_EQ(go.LocalPosition(), glm::vec3(10.f, 20.f, 5.f));
}

TEST_F(TweenTest, WorldMovesReachWorldTargetsUnderAMovedParent) {
  rk::GameObject& parent = engine.CreateObject("Layer");
  parent.SetLocalPosition({100.f, 50.f, 0.f});
  parent.SetLocalScale({2.f, 2.f, 1.f});
  rk::GameObject& child = parent.AddChild("Coin");
  // With the parent at (100, 50) and scaled by 2, world x 300 is local (300 - 100) / 2 = 100 and
  // world y -200 is local (-200 - 50) / 2 = -125.
  Tween::MoveX(child, 300.f, 0.3f);
  Tween::MoveY(child, -200.f, 0.3f);
  Run(0.4f);
  EXPECT_NEAR(child.Position().x, 300.f, 1e-3f);
  EXPECT_NEAR(child.Position().y, -200.f, 1e-3f);
}

TEST_F(TweenTest, TimeFactorScalesEveryTweenAndIndependentOnesIgnoreTheTimeScale) {
  rk::GameObject& other = engine.CreateObject("Other");
  Tween::LocalMoveX(go, 100.f, 1.f).SetEase(Ease::Linear);
  Tween::LocalMoveX(other, 100.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
  rk::TweenManager::SetTimeFactor(0.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(go.LocalPosition().x, 0.f);
  EXPECT_FLOAT_EQ(other.LocalPosition().x, 0.f);
  rk::TweenManager::SetTimeFactor(0.5f);
  Run(0.5f);
  EXPECT_NEAR(go.LocalPosition().x, 25.f, 0.01f);
  rk::TweenManager::SetTimeFactor(1.f);
  // Both stand at 25 by now, after 0.5 s at half rate. A zero time scale holds go there, while the
  // tween with SetUpdate(true) gains another 50.
  rk::Time::SetTimeScale(0.f);
  Run(0.5f);
  EXPECT_NEAR(go.LocalPosition().x, 25.f, 0.01f) << "game time stands still";
  EXPECT_NEAR(other.LocalPosition().x, 75.f, 0.01f) << "real time runs on";
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreTakenWhenTheTweenStarts) {
  // The target is start plus 10. With the start taken when the delay ends it is 40 + 10 = 50;
  // taken at creation it would be 10.
  Tween::LocalMoveX(go, 10.f, 0.1f).SetRelative().SetDelay(0.5f);
  Run(0.3f);
  go.SetLocalPosition({40.f, 0.f, 0.f});  // moved while the tween waits
  Run(0.2f);
  EXPECT_FLOAT_EQ(go.LocalPosition().x, 40.f);
  Run(0.2f);
  EXPECT_FLOAT_EQ(go.LocalPosition().x, 50.f);
}

TEST_F(TweenTest, SequenceChainsAppendsRunsJoinsTogetherAndCallsBackInOrder) {
  std::vector<std::string> log;
  Tween s = Tween::Sequence(&go);
  // Join starts its tween together with the last appended one, so the moves fill 0 to 0.3 s and
  // 0.3 to 0.6 s, the interval runs to 0.8 s and "end" sits there. "begin" is inserted after the
  // moves but runs first, as callbacks go by their time in the sequence. The second Y move starts
  // from the 100 the first one reached.
  s.Append(Tween::LocalMoveY(go, 100.f, 0.3f).SetEase(Ease::OutSine).OnComplete([&] { log.push_back("up"); }))
      .Join(Tween::LocalMoveX(go, 25.f, 0.3f).SetEase(Ease::Linear))
      .Append(Tween::LocalMoveY(go, -100.f, 0.3f).SetEase(Ease::InSine))
      .Join(Tween::LocalMoveX(go, 50.f, 0.3f).SetEase(Ease::Linear))
      .InsertCallback(0.f, [&] { log.push_back("begin"); })
      .AppendInterval(0.2f)
      .AppendCallback([&] { log.push_back("end"); })
      .OnComplete([&] { log.push_back("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 0.8f);
  Run(0.3f);
  EXPECT_NEAR(go.LocalPosition().y, 100.f, 1e-3f);
  EXPECT_NEAR(go.LocalPosition().x, 25.f, 1e-3f);
  Run(0.3f);
  EXPECT_NEAR(go.LocalPosition().y, -100.f, 1e-3f);
  EXPECT_NEAR(go.LocalPosition().x, 50.f, 1e-3f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "up"}));
  Run(0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "up", "end", "done"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, OneLongFrameStillChainsTheSequence) {
  Tween s = Tween::Sequence();
  s.Append(Tween::LocalMoveY(go, 100.f, 0.3f)).Append(Tween::LocalMoveY(go, 40.f, 0.3f).SetRelative());
  // One step spans both 0.3 s parts. The relative part must read its start after the first has
  // written 100, giving 140; read at the start of the frame it would end on 40.
  engine.Step(2.f);
  EXPECT_FLOAT_EQ(go.LocalPosition().y, 140.f);
}

TEST_F(TweenTest, KillStopsWithoutCallbacksAndKillCompleteJumpsToTheEnd) {
  int completed = 0;
  Tween a = Tween::LocalMoveX(go, 100.f, 1.f).OnComplete([&] { ++completed; });
  Run(0.2f);
  const float x = go.LocalPosition().x;
  a.Kill();
  Run(0.5f);
  EXPECT_EQ(go.LocalPosition().x, x);
  EXPECT_EQ(completed, 0);
  Tween b = Tween::LocalMoveY(go, 70.f, 1.f).OnComplete([&] { ++completed; });
  // No step follows, so the jump to 70 and the callback must both happen inside this call.
  b.Kill(true);
  EXPECT_EQ(go.LocalPosition().y, 70.f);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, KillByTargetEndsOnlyThatTargetsTweens) {
  rk::GameObject& other = engine.CreateObject("Other");
  Tween::LocalMoveX(go, 100.f, 1.f);
  Tween::Scale(go, 2.f, 1.f);
  Tween keep = Tween::LocalMoveX(other, 100.f, 1.f);
  EXPECT_EQ(Tween::Kill(go), 2);
  Run(1.1f);
  EXPECT_EQ(go.LocalPosition().x, 0.f);
  EXPECT_EQ(other.LocalPosition().x, 100.f);
}

TEST_F(TweenTest, TweensDieWithTheirTargetWithoutCallingBack) {
  rk::GameObject& victim = engine.CreateObject("Victim");
  int calls = 0;
  Tween t = Tween::LocalMoveX(victim, 100.f, 1.f).OnComplete([&] { ++calls; });
  Tween s = Tween::Sequence();
  // The victim's part would only begin at 0.2 s, after the victim is destroyed at 0.1 s. The
  // sequence must end all the same, although its running part moves go.
  s.Append(Tween::LocalMoveX(go, 10.f, 0.2f)).Append(Tween::LocalMoveY(victim, 10.f, 0.2f)).OnComplete([&] {
    ++calls;
  });
  Run(0.1f);
  victim.Destroy();
  Run(1.f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(s.IsActive()) << "a sequence dies with any of its targets";
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, RewindRestoresTheStartAndEndsTheTweenUnlessKeptAlive) {
  Tween punch = Tween::PunchScale(go, {0.05f, 0.05f, 0.f}, 0.2f, 1, 1.f);
  Run(0.05f);
  EXPECT_GT(go.LocalScale().x, 1.f);
  punch.Rewind();
  EXPECT_EQ(go.LocalScale(), glm::vec3(1.f));
  EXPECT_FALSE(punch.IsActive());

  // Without auto-kill the handle stays valid through Rewind and after completion, so the same
  // tween can be restarted and asked whether it is complete.
  Tween kept = Tween::LocalMoveX(go, 100.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false);
  Run(0.5f);
  kept.Rewind();
  EXPECT_EQ(go.LocalPosition().x, 0.f);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_FALSE(kept.IsPlaying());
  Run(0.5f);
  EXPECT_EQ(go.LocalPosition().x, 0.f) << "a rewound tween waits";
  kept.Restart();
  Run(1.05f);
  EXPECT_FLOAT_EQ(go.LocalPosition().x, 100.f);
  EXPECT_TRUE(kept.IsComplete());
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
  rk::GameObject& b = engine.CreateObject("B");
  rk::GameObject& c = engine.CreateObject("C");
  int steps = 0;
  // At 0.75 s the second pass is half done, so x is back at 5. It ends at 0 after 1 s, with one
  // step callback for each of the two passes.
  Tween::LocalMoveX(go, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(2, rk::LoopType::Yoyo).OnStepComplete([&] {
    ++steps;
  });
  // Each pass starts where the last one ended: 3 times 10 is 30.
  Tween::LocalMoveX(b, 10.f, 0.5f).SetEase(Ease::Linear).SetLoops(3, rk::LoopType::Incremental);
  Tween forever = Tween::LocalMoveX(c, 10.f, 0.5f).SetLoops(-1);
  Run(0.75f);
  EXPECT_NEAR(go.LocalPosition().x, 5.f, 0.01f) << "on its way back";
  Run(1.f);
  EXPECT_FLOAT_EQ(go.LocalPosition().x, 0.f);
  EXPECT_EQ(steps, 2);
  EXPECT_FLOAT_EQ(b.LocalPosition().x, 30.f);
  EXPECT_TRUE(forever.IsPlaying());
  forever.Complete();  // endless loops cannot complete
  EXPECT_TRUE(forever.IsActive());
  forever.Kill();
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, PunchSwingsAndSettlesOnTheStartScale) {
  go.SetLocalScale({2.f, 2.f, 1.f});
  Tween::PunchScale(go, {0.5f, 0.5f, 0.f}, 1.f, 4, 1.f);
  float high = 2.f, low = 2.f;
  for (int i = 0; i < 100; ++i) {
    engine.Step(0.01f);
    high = std::max(high, go.LocalScale().x);
    low = std::min(low, go.LocalScale().x);
  }
  // A hundred float steps may sum to just under 1 s; one more makes sure the punch has ended.
  engine.Step(0.01f);
  EXPECT_NEAR(high, 2.5f, 1e-3f);
  EXPECT_LT(low, 2.f) << "swings past the start";
  EXPECT_EQ(go.LocalScale(), glm::vec3(2.f, 2.f, 1.f));
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthOnItsAxesAndEndsWhereItBegan) {
  go.SetLocalPosition({5.f, 6.f, 0.f});
  Tween::ShakePosition(go, 0.5f, glm::vec3(10.f, 0.f, 0.f), 10, 90.f);
  bool moved = false;
  for (int i = 0; i < 50; ++i) {
    engine.Step(0.01f);
    EXPECT_LE(std::abs(go.LocalPosition().x - 5.f), 10.f + 1e-3f);
    EXPECT_EQ(go.LocalPosition().y, 6.f);
    moved = moved || go.LocalPosition().x != 5.f;
  }
  engine.Step(0.01f);
  EXPECT_TRUE(moved);
  EXPECT_EQ(go.LocalPosition(), glm::vec3(5.f, 6.f, 0.f));
}

TEST_F(TweenTest, PathGoesStraightToOnePointAndThroughEveryWaypoint) {
  const std::array<glm::vec3, 1> direct{glm::vec3(100.f, 200.f, 0.f)};
  Tween::Path(go, direct, 1.f).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(go.Position().x, 50.f, 0.5f);
  EXPECT_NEAR(go.Position().y, 100.f, 1.f);
  Run(0.6f);
  EXPECT_EQ(go.Position(), direct[0]);

  rk::GameObject& b = engine.CreateObject("B");
  const std::array<glm::vec3, 3> points{glm::vec3(100.f, 0.f, 0.f), glm::vec3(100.f, 100.f, 0.f),
                                        glm::vec3(0.f, 100.f, 0.f)};
  // The path is at least 300 units long and takes 150 steps, about 2 units each on average, so a
  // sample need not fall exactly on a waypoint. The bound of 2 on the nearest sample allows for
  // that.
  Tween::LocalPath(b, points, 1.5f).SetEase(Ease::Linear);
  float nearest[3] = {1e9f, 1e9f, 1e9f};
  for (int i = 0; i < 160; ++i) {
    engine.Step(0.01f);
    for (int k = 0; k < 3; ++k) nearest[k] = std::min(nearest[k], glm::length(b.LocalPosition() - points[k]));
  }
  for (float d : nearest) EXPECT_LT(d, 2.f);
  EXPECT_EQ(b.LocalPosition(), points[2]);
}

TEST_F(TweenTest, FadeAndColourDriveAWidget) {
  Tint& tint = go.AddComponent<Tint>();
  tint.color = {1.f, 0.5f, 0.25f, 1.f};
  Tween::Fade(tint, 0.f, 0.5f);
  Run(0.6f);
  EXPECT_EQ(tint.color, glm::vec4(1.f, 0.5f, 0.25f, 0.f)) << "fading leaves the colour";
  Tween::Color(tint, glm::vec4(0.f, 0.f, 1.f, 1.f), 0.5f);
  Run(0.6f);
  EXPECT_EQ(tint.color, glm::vec4(0.f, 0.f, 1.f, 1.f));
}

TEST_F(TweenTest, ValueAndDelayedCallRunWithTheirOwner) {
  float seen = 0.f;
  int calls = 0;
  Tween::Value(&go, 10.f, 20.f, 0.5f, [&](float v) { seen = v; }).SetEase(Ease::Linear);
  Tween::DelayedCall(&go, 0.3f, [&] { ++calls; });
  Run(0.25f);
  EXPECT_NEAR(seen, 15.f, 0.1f);
  EXPECT_EQ(calls, 0);
  Run(0.3f);
  EXPECT_FLOAT_EQ(seen, 20.f);
  EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
  Tween self;
  int second = 0;
  // self is captured by reference because it gets its handle only after the lambda is made. The
  // kill comes on the first update, so x stops well short of 10.
  self = Tween::LocalMoveX(go, 10.f, 0.1f).OnUpdate([&] { self.Kill(); });
  Tween::LocalMoveY(go, 10.f, 0.1f).OnComplete([&] {
    Tween::LocalMoveY(go, 0.f, 0.1f).OnComplete([&] { ++second; });
  });
  Run(0.5f);
  EXPECT_FALSE(self.IsActive());
  EXPECT_LT(go.LocalPosition().x, 10.f);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(go.LocalPosition().y, 0.f);
}

TEST_F(TweenTest, ThePoolIsReusedOnceWarm) {
  const auto wave = [&] {
    // Each round makes a sequence and two moves, so at least 120 tweens are alive together. They
    // end before Run returns, and the second wave must fit in the entries the first gave back.
    for (int i = 0; i < 40; ++i) {
      Tween s = Tween::Sequence();
      s.Append(Tween::LocalMoveX(go, 1.f, 0.1f)).Join(Tween::LocalMoveY(go, 1.f, 0.1f)).AppendCallback([] {});
    }
    Run(0.2f);
  };
  wave();
  EXPECT_EQ(Manager().AliveCount(), 0u);
  const std::size_t warm = Manager().PoolSize();
  wave();
  EXPECT_EQ(Manager().PoolSize(), warm);
}

}  // namespace
