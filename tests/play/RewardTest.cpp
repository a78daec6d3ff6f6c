/*
 * Checks the reward for time away from the game. RewardFor turns seconds and coin power into
 * coins; CoinReward adds up the seconds reported through RECOMING_TIME under the preference
 * RESUME_REWARD and shows a button once they pass a minute. Collecting clears the stored time and
 * sends a burst of five coins through the coin HUD, which is why the fixture builds that HUD as
 * well.
 */
#include <cstdint>
#include <vector>

#include "support/IncomeTest.h"
#include "core/EventManager.h"
#include "engine/ui/Button.h"
#include "play/CoinController.h"
#include "play/CoinReward.h"
#include "scenes/stage/IncomeHud.h"
#include "shell/GameManager.h"
#include "state/UserData.h"

namespace {

using incometest::IncomeTest;
using rusket::CoinReward;
using rusket::EventManager;
using rusket::GameManager;
using rusket::UserData;

TEST(CoinRewardAmount, PaysCoinPowerPerFiveSecondsUpToAnHour) {
  struct Case {
    int seconds;
    int power;
    std::int64_t coins;
  };
  // 600 s hold 120 steps of five seconds, times power 7 gives 840. Three hours count as one, 720
  // steps; 4 s is less than a step and pays nothing, as does a negative time.
  for (const Case c : {Case{600, 7, 840}, Case{3 * 3600, 7, 7 * 720}, Case{3600, 1, 720}, Case{4, 9, 0},
                       Case{0, 7, 0}, Case{-50, 7, 0}, Case{3600, 2'000'000, 1'440'000'000}})
    EXPECT_EQ(CoinReward::RewardFor(c.seconds, c.power), c.coins) << c.seconds << " s at power " << c.power;
}

class CoinRewardTest : public IncomeTest {
 protected:
  rusket::CoinController& coins = rusket::stage::BuildCoinHud(stage);
  CoinReward& reward = rusket::stage::BuildCoinReward(stage);

  CoinRewardTest() { Step(); }
  bool Shown() const { return reward.button.Get()->ActiveSelf(); }
  // The default of -1 tells a missing key from a stored 0.
  int Stored() { return engine.Prefs().GetInt("RESUME_REWARD", -1); }
};

TEST_F(CoinRewardTest, TimeAwayAddsUpAndShowsTheButtonPastAMinute) {
  EXPECT_FALSE(Shown());
  EventManager::Broadcast(GameManager::EVENT::RECOMING_TIME, 40);
  EXPECT_EQ(Stored(), 40);
  EXPECT_FALSE(Shown());
  // 40 + 25 = 65 crosses the minute, which neither report does alone.
  EventManager::Broadcast(GameManager::EVENT::RECOMING_TIME, 25);
  EXPECT_EQ(Stored(), 65);
  EXPECT_TRUE(Shown());
}

TEST_F(CoinRewardTest, AClockSetBackTakesNothingAway) {
  EventManager::Broadcast(GameManager::EVENT::RECOMING_TIME, 100);
  EventManager::Broadcast(GameManager::EVENT::RECOMING_TIME, -3000);
  // Adding the negative time would have left -2900.
  EXPECT_EQ(Stored(), 100);
}

TEST_F(CoinRewardTest, AStalledFrameCountsItsWholeSeconds) {
  engine.Step(3.5f);
  EXPECT_EQ(Stored(), 3);
  engine.Step(1.5f);
  EXPECT_EQ(Stored(), 3) << "frames up to 2 s are not time away";
}

TEST_F(CoinRewardTest, TheButtonIsHiddenFromTheStartAndPaysOnceAClick) {
  EXPECT_FALSE(reward.button->ActiveSelf());
  EventManager::Broadcast(GameManager::EVENT::RECOMING_TIME, 600);
  // Goes through the button's own click handler, so the wiring is tested along with the payment.
  reward.button->GetComponent<rk::Button>()->OnClick();
  Run(0.45f);
  EXPECT_EQ(InUse(*coins.coinPool.Get()), 5);
  Run(1.f);
  EXPECT_EQ(UserData::Instance().coin, 120);
}

TEST_F(CoinRewardTest, ClickingPaysInFiveCoinsAndClearsTheStoredTime) {
  // Without skills the coin power is 1: ten minutes away pay 120.
  EventManager::Broadcast(GameManager::EVENT::RECOMING_TIME, 600);
  ASSERT_TRUE(Shown());
  const int made = coins.coinPool.Get()->GetCount(false);
  reward.GetCoin();
  EXPECT_FALSE(Shown());
  EXPECT_FALSE(engine.Prefs().HasKey("RESUME_REWARD"));
  // By 0.45 s all five coins have left and none has landed, so the burst can be counted while the
  // balance is still 0.
  Run(0.45f);
  EXPECT_EQ(InUse(*coins.coinPool.Get()), 5);
  EXPECT_EQ(UserData::Instance().coin, 0) << "paid when the first coin lands";
  Run(1.f);
  EXPECT_EQ(UserData::Instance().coin, 120);
  EXPECT_EQ(InUse(*coins.coinPool.Get()), 0);
  // The pool grows only if it held fewer than five objects before.
  EXPECT_EQ(coins.coinPool.Get()->GetCount(false), std::max(made, 5));
}

}  // namespace
