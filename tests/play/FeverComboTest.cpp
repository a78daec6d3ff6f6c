/*
 * Exercises the fever gauge and the catch combo. Catches fill the gauge; at 100 fever starts, and
 * the gauge then drains with game time until the status returns to NORMAL. The combo counts
 * successes until a fail or ten idle seconds sets it back to 0. Both fixtures build their HUD,
 * record announcements in a list and run one frame before the test body, since the order of
 * announcements is part of what is checked.
 */
#include <string>
#include <vector>

#include "support/IncomeTest.h"
#include "buildings/FieldController.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "play/ComboController.h"
#include "play/FeverController.h"
#include "scenes/stage/IncomeHud.h"
#include "state/UserData.h"

namespace {

using incometest::IncomeTest;
using rusket::ComboController;
using rusket::EventManager;
using rusket::FeverController;
using rusket::FieldController;
using rusket::UserData;
using STATUS = FeverController::STATUS;

class FeverTest : public IncomeTest {
 protected:
  FeverController& fever = rusket::stage::BuildFeverHud(stage);
  // Both listeners write to this one list, which is what makes the order between the two kinds of
  // event visible.
  std::vector<std::string> events;

  FeverTest() {
    EventManager::AddListener(
        FieldController::EVENT::CHANGE_EFFECT, &root,
        [this](FieldController::EFFECT e) { events.push_back("effect " + std::string(rk::EnumName(e))); });
    EventManager::AddListener(FeverController::EVENT::CHANGE_STATUS, &root, [this](STATUS s) {
      events.push_back("status " + std::string(rk::EnumName(s)));
    });
    Step();
  }
  // A catch is worth 10 plus its power, so ten plain catches reach 100.
  void Catch(float power = 0.f) { EventManager::Broadcast(FeverController::EVENT::GAUGE_UP, power + 10.f); }
  void Fail() { EventManager::Broadcast(FeverController::EVENT::GAUGE_DOWN, 20.f); }
  // Seconds of game time until fever ends (at most `limit`).
  float FeverLength(float limit) {
    float t = 0.f;
    // The limit ends the loop if fever never does; a result near the limit therefore means fever
    // did not end in time.
    while (FeverController::status == STATUS::FEVER && t < limit) {
      Step();
      t += 1.f / 60.f;
    }
    return t;
  }
};

TEST_F(FeverTest, TenQuickCatchesStartFeverAndTheFieldDarkensFirst) {
  // No frame runs between the catches, so nothing drains and nine of them make exactly 90.
  for (int i = 0; i < 9; ++i) Catch();
  EXPECT_EQ(FeverController::status, STATUS::NORMAL);
  Catch();
  EXPECT_EQ(FeverController::status, STATUS::FEVER);
  EXPECT_TRUE(fever.spr_fever.Get()->ActiveSelf());
  EXPECT_FLOAT_EQ(fever.slider.Get()->Value(), 1.f);
  EXPECT_FLOAT_EQ(fever.shine_slider.Get()->Value(), 1.f);
  EXPECT_EQ(events, (std::vector<std::string>{"effect DARK", "status FEVER"}));
}

TEST_F(FeverTest, OneCatchEveryTwoSecondsNeverFillsTheGauge) {
  for (int i = 0; i < 30; ++i) {
    Catch();
    Run(2.f);
  }
  EXPECT_EQ(FeverController::status, STATUS::NORMAL);
  // Thirty catches add 300, three full gauges, so a value under 10 shows that two seconds drain a
  // whole catch.
  EXPECT_LT(fever.gaugeValue, 10.f);
}

TEST_F(FeverTest, AGainPastFullStopsAtFull) {
  fever.SetGauge(95.f);
  // 95 + 13 would be 108.
  Catch(3.f);
  EXPECT_FLOAT_EQ(fever.gaugeValue, 100.f);
  EXPECT_EQ(FeverController::status, STATUS::FEVER);
}

TEST_F(FeverTest, DuringFeverCatchesAddNothingAndFailsShortenIt) {
  fever.SetGauge(100.f);
  Step();
  const float before = fever.gaugeValue;
  Catch();
  EXPECT_FLOAT_EQ(fever.gaugeValue, before);
  Fail();
  EXPECT_FLOAT_EQ(fever.gaugeValue, before - 20.f);
  // Fever drains 10 a second: one frame leaves 100 - 10/60, the fail takes 20, and the remaining
  // 79.83 last 7.98 s.
  EXPECT_NEAR(FeverLength(20.f), 8.f - 1.f / 60.f, 0.05f);
  EXPECT_EQ(events.back(), "status NORMAL");
  EXPECT_FALSE(fever.spr_fever.Get()->ActiveSelf());
}

TEST_F(FeverTest, FeverLastsTenSecondsOrTwentyWithTheLongFeverCostume) {
  struct Case {
    int costume;
    float seconds;
  };
  // Costumes -1 and 3 keep the normal drain of 100 in 10 s; costume 5 halves it to 5 a second.
  for (const Case c : {Case{-1, 10.f}, Case{3, 10.f}, Case{5, 20.f}}) {
    UserData::Instance().equipCostumeID = c.costume;
    // Starting again works because the previous pass ran until fever ended, which the last check
    // of the loop confirms.
    fever.SetGauge(100.f);
    EXPECT_NEAR(FeverLength(30.f), c.seconds, 0.05f) << "costume " << c.costume;
    EXPECT_EQ(FeverController::status, STATUS::NORMAL);
  }
}

TEST_F(FeverTest, AFrameWithoutGameTimeDoesNotStartFeverAgain) {
  fever.SetGauge(100.f);
  rusket::Defines::gameTime = 0.f;
  // With game time at 0 the gauge stays at 100 for five frames. A start decided by a full gauge
  // alone would announce fever again in each of them.
  Step(5);
  // gameTime is static and outlives this test's objects, so it is put back.
  rusket::Defines::gameTime = 1.f;
  EXPECT_EQ(events, (std::vector<std::string>{"effect DARK", "status FEVER"}));
}

class ComboTest : public IncomeTest {
 protected:
  ComboController& combo = rusket::stage::BuildComboHud(stage);
  std::vector<std::pair<int, int>> counts;  // (combo, TopCombo when it was raised)

  ComboTest() {
    EventManager::AddListener(ComboController::EVENT::COMBO_COUNT, &root, [this](int c) {
      // TopCombo is read inside the listener, because afterwards it would already hold the new
      // best.
      counts.emplace_back(c, UserData::Instance().statistics.TopCombo);
    });
    Step();
  }
  void Success() { EventManager::Broadcast(ComboController::EVENT::COMBO_SUCCESS); }
  std::string Text() const { return combo.lb_combo.Get()->Text(); }
  bool Pulsing() const { return combo.anim.Get()->IsPlaying(); }
};

TEST_F(ComboTest, CountsCatchesAndRaisesTheBestAfterAnnouncingIt) {
  Success();
  Success();
  EXPECT_EQ(Text(), "2");
  EXPECT_FALSE(Pulsing()) << "a combo of 2 does not pulse";
  Success();
  EXPECT_TRUE(Pulsing());
  // The best lags one behind in each pair: when 3 is announced it is still 2, so a listener can
  // recognise a new record.
  EXPECT_EQ(counts, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}}));
  EXPECT_EQ(UserData::Instance().statistics.TopCombo, 3);
}

TEST_F(ComboTest, AFailShowsTheBrokenComboStruckThroughInRed) {
  for (int i = 0; i < 57; ++i) Success();
  EventManager::Broadcast(ComboController::EVENT::COMBO_FAIL);
  // The label keeps the broken count as markup although the combo itself is already 0.
  EXPECT_EQ(Text(), "[ff0000][s]57[/s][-]");
  EXPECT_EQ(combo.combo, 0);
  EXPECT_EQ(UserData::Instance().statistics.TopCombo, 57);
}

TEST_F(ComboTest, TenSecondsWithoutACatchLapseTheComboButKeepTheText) {
  for (int i = 0; i < 4; ++i) Success();
  // The waits stop at 9.9 s and 10.1 s, around the ten-second lapse.
  Run(9.9f);
  EXPECT_EQ(combo.combo, 4);
  Run(0.2f);
  EXPECT_EQ(combo.combo, 0);
  // Unlike a fail, a lapse leaves the old number without markup until the next success overwrites
  // it.
  EXPECT_EQ(Text(), "4");
  Success();
  EXPECT_EQ(Text(), "1");
}

}  // namespace
