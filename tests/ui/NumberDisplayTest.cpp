/*
 * Tests number labels and pop-up counters on an engine with the null backend, where time passes
 * only when a test steps it. Make puts a label and a display on one object; a test then sets a
 * value, runs frames and reads back the label's text and the display's current number. PopCounters
 * follows a longer path: a broadcast makes a counter take an item from its pool, the item shows
 * the amount and rises, and it returns to the pool once its clip is over. Event listeners are held
 * outside the engine, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/AnimationEventListener.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/Prefab.h"
#include "engine/anim/Animator.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Label.h"
#include "ui/CoinCounter.h"
#include "ui/NumberUI.h"
#include "ui/PoolManager.h"

namespace {

using rusket::NumberLongUI;
using rusket::NumberUI;
using Fmt = rusket::NumberDisplay::Format;
using Align = rusket::NumberDisplay::Align;

class NumberDisplayTest : public ::testing::Test {
 protected:
  // The display is given no pointer to the label, so it has to find it on its own object; the
  // label is added first for that reason. A second call in one test would point label at the newer
  // object.
  template <typename D>
  D& Make() {
    rk::GameObject& go = engine.CreateObject("n_ruby");
    label = &go.AddComponent<rk::Label>();
    return go.AddComponent<D>();
  }
  // The small margin absorbs rounding in the summed float t. Run(1.f) with steps of 0.05 gives 20
  // steps, even if t lands just below 1 after the twentieth.
  void Run(float seconds, float step = 0.05f) {
    for (float t = 0.f; t < seconds - 1e-4f; t += step) engine.Step(step);
  }
  // Runs before the fixture's members are destroyed, so listeners are dropped while the engine
  // that owns their components still exists.
  void TearDown() override { rusket::EventManager::Clear(); }

  // Must stay above engine: members are built in declaration order, and engine takes a reference
  // to this one.
  rk::NullBackend backend;
  rk::Engine engine{backend};
  rk::Label* label = nullptr;
};

TEST_F(NumberDisplayTest, FormatsAsTheDisplayAsks) {
  struct Case {
    float v;
    Fmt format;
    const char* text;
  };
  // None cuts toward zero, so -7.9 gives -7 and not -8, while Comma rounds before it groups, so
  // 999.5 gains a digit and a separator.
  const Case cases[] = {
      {1234567.f, Fmt::Comma, "1,234,567"},
      {0.25f, Fmt::Pecentage, "25%"},
      {3.14159f, Fmt::Fixed, "3.14"},
      {-7.9f, Fmt::None, "-7"},
      {12.7f, Fmt::None, "12"},
      {999.5f, Fmt::Comma, "1,000"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberUI::FormatNumber(c.v, c.format), c.text) << c.v;
  EXPECT_EQ(NumberLongUI::FormatNumber(12345678901234, Fmt::None), "12345678901234") << "beyond 32 bits";
  EXPECT_EQ(NumberLongUI::FormatNumber(12345678901234, Fmt::Comma), "12,345,678,901,234");
}

TEST_F(NumberDisplayTest, WithoutRollingANewValueShowsInTheSameFrame) {
  NumberUI& n = Make<NumberUI>();
  n.format = Fmt::Comma;
  n.frontText = "Lv.";
  n.backText = " pts";
  // No engine step follows, so the text must be written inside this call.
  n.value(1500.f);
  EXPECT_EQ(label->Text(), "Lv.1,500 pts");
  EXPECT_EQ(n.curnum, 1500.f);
}

TEST_F(NumberDisplayTest, ARollReachesItsValueOnTimeAndCallsFinishedOnce) {
  NumberUI& n = Make<NumberUI>();
  n.animate = {true, 2.f};
  int finished = 0;
  n.Finished = [&] { ++finished; };
  n.value(100.f);
  Run(1.f);
  // A roll of 100 over 2 seconds moves 2.5 per step of 0.05, so a tolerance of 3 allows for being
  // one frame early or late.
  EXPECT_NEAR(n.curnum, 50.f, 3.f);
  Run(1.1f);
  EXPECT_EQ(n.curnum, 100.f);
  EXPECT_EQ(label->Text(), "100");
  // One more second after the end would reveal a second call of Finished.
  Run(1.f);
  EXPECT_EQ(finished, 1);
}

TEST_F(NumberDisplayTest, ANewValueDuringARollStartsFromWhatIsShown) {
  NumberUI& n = Make<NumberUI>();
  n.animate = {true, 1.f};
  n.value(100.f);
  Run(0.5f);
  // Read before the new value is set, since that call is what moves startnum to the number on
  // screen.
  const float shown = n.curnum;
  n.value(0.f);
  EXPECT_EQ(n.startnum, shown);
  Run(1.1f);
  EXPECT_EQ(n.curnum, 0.f);
}

TEST_F(NumberDisplayTest, StartZeroRollsFromZeroEveryTime) {
  NumberUI& n = Make<NumberUI>();
  n.animate = {true, 1.f};
  n.isStartZero = true;
  n.holdvalue(990.f);
  EXPECT_EQ(label->Text(), "990") << "a held value shows at once";
  // Starting from zero, a tenth of the one-second roll gives 100; starting from the held 990 it
  // would give 991.
  n.value(1000.f);
  engine.Step(0.1f);
  EXPECT_NEAR(n.curnum, 100.f, 1.f);
}

TEST_F(NumberDisplayTest, ZeroRollTimeCountsAsOneSecond) {
  NumberUI& n = Make<NumberUI>();
  n.animate = {true, 0.f};
  n.value(10.f);
  // The replacement is written back into animate, so the caller's 0 is gone after the first rolled
  // value.
  EXPECT_EQ(n.animate.time, 1.f);
}

TEST_F(NumberDisplayTest, AlignmentMovesThePivotAndAMirrorChangeBecomesTheTarget) {
  NumberUI& n = Make<NumberUI>();
  n.align = Align::RIGHT;
  n.testNumber = 42.f;
  n.CheckOption();
  EXPECT_EQ(label->Pivot(), glm::vec2(1.f, 0.5f));
  EXPECT_EQ(n.value(), 42.f);
  EXPECT_EQ(label->Text(), "42");
}

TEST_F(NumberDisplayTest, ALongRollEndsOnTheExactBalance) {
  NumberLongUI& n = Make<NumberLongUI>();
  n.animate = {true, 0.5f};
  // These balances exceed 32 bits, and a float near 5 billion can only hold multiples of 512. The
  // odd final balance is therefore reached only if the end value is set as an integer.
  n.holdvalue(5'000'000'000);
  n.value(5'123'456'789);
  Run(0.3f);
  EXPECT_GT(n.curnum, 5'000'000'000);
  EXPECT_LT(n.curnum, 5'123'456'789);
  Run(0.3f);
  EXPECT_EQ(n.curnum, 5'123'456'789);
  EXPECT_EQ(label->Text(), "5123456789");
}

template <typename Counter, typename Item>
void PopCounters(rk::Engine& engine, const char* clip) {
  rk::GameObject& ui = engine.CreateObject("SceneGame");
  rusket::PoolManager& pool = ui.AddChild("counterPool").AddComponent<rusket::PoolManager>();
  // The builder runs later, whenever the pool needs a new item. It keeps only the clip pointer, so
  // the name must outlive the pool; the callers pass string literals.
  pool.prefabs = {"CounterItem", [clip](rk::GameObject& go) {
                    rk::GameObject& count = go.AddChild("n_Count");
                    count.AddComponent<rk::Label>();
                    NumberUI& number = count.AddComponent<NumberUI>();
                    number.format = Fmt::Comma;
                    number.frontText = "+ ";
                    auto& anim = go.AddComponent<rk::Animator>();
                    anim.AddClip(clip);
                    auto& item = go.AddComponent<Item>();
                    item.n_Count = &number;
                    item.anim = &anim;
                    item.animEvent = &go.AddComponent<rusket::AnimationEventListener>();
                  }};
  Counter& counter = ui.AddComponent<Counter>();
  counter.counterPool = &pool;
  const auto run = [&](float seconds) {
    for (float t = 0.f; t < seconds - 1e-4f; t += 0.02f) engine.Step(0.02f);
  };
  run(0.02f);  // Start registers the listener

  rusket::EventManager::Broadcast(Counter::EVENT::SHOW, glm::vec3(100.f, 200.f, 0.f), 1234);
  rusket::EventManager::Broadcast(Counter::EVENT::SHOW, glm::vec3(-50.f, 0.f, 0.f), 5);
  EXPECT_EQ(pool.GetCount(true), 2) << "two on screen at once";
  rk::GameObject* first = pool.GetList()[0].Get();
  EXPECT_EQ(first->Find("n_Count")->GetComponent<rk::Label>()->Text(), "+ 1,234");
  run(0.5f);
  EXPECT_NEAR(first->Position().x, 100.f, 1e-3f);
  EXPECT_GT(first->Position().y, 200.f) << "it rises from where it was shown";
  run(1.f);
  EXPECT_EQ(pool.GetCount(true), 0) << "back in the pool after FinishAnim";
  EXPECT_FALSE(first->ActiveSelf());
  // Both items are idle by now, so this third request must take one of them: the total stays 2 and
  // one is in use.
  rusket::EventManager::Broadcast(Counter::EVENT::SHOW, glm::vec3(0.f), 7);
  EXPECT_EQ(pool.GetCount(false), 2) << "reused, nothing made";
  EXPECT_EQ(pool.GetCount(true), 1);
}

TEST_F(NumberDisplayTest, CoinCountersPopFromThePoolAndGoBackWhenTheirClipEnds) {
  PopCounters<rusket::CoinCounter, rusket::CoinCounterItem>(engine, "CoinCounter");
}

TEST_F(NumberDisplayTest, DoubleCountersDoTheSame) {
  PopCounters<rusket::DoubleCounter, rusket::DoubleCounterItem>(engine, "DoubleCounter");
}

}  // namespace
