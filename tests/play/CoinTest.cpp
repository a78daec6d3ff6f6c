/*
 * Checks how coins are booked and how they fly. ADD and ADD_LONG change the balance at once,
 * whereas MAKE_COINS, THIEF_COIN and POPUP_COIN send out pooled coins, and an amount they carry is
 * booked only on landing. The tests read the balance and lifetime total in UserData, the rate
 * label and the number of pool objects in use. Many waits are chosen to stop just before or just
 * after a landing, so changing a flight time means changing them too.
 */
#include <cstdint>
#include <vector>

#include "support/IncomeTest.h"
#include "core/EventManager.h"
#include "core/RandomPos.h"
#include "engine/ui/Label.h"
#include "play/CoinController.h"
#include "play/GameCoin.h"
#include "scenes/stage/IncomeHud.h"
#include "ui/NumberUI.h"

namespace {

using incometest::IncomeTest;
using rusket::CoinController;
using rusket::EventManager;
using rusket::GameCoin;
using rusket::UserData;
using KIND = rusket::GameCoin::KIND;

class CoinTest : public IncomeTest {
 protected:
  CoinController& coins = rusket::stage::BuildCoinHud(stage);
  int updates = 0;

  CoinTest() {
    // Counts announcements, so a test can tell one booking from none or several.
    EventManager::AddListener(CoinController::EVENT::UPDATE_COIN, &root, [this] { ++updates; });
    Step();  // Start
  }
  std::int64_t Balance() const { return UserData::Instance().coin; }
  std::string Total() const { return UserData::Instance().TotalCoin.ToString(); }
  std::string Cps() const { return coins.lb_cps.Get()->Text(); }
};

TEST_F(CoinTest, CreditsAndDebitsNeverGoBelowZero) {
  struct Case {
    std::int64_t start;
    std::int64_t amount;
    std::int64_t balance;
    const char* total;
  };
  const std::vector<Case> cases{
      {0, 100, 100, "100"},  // a gain counts in the lifetime total
      {300, -200, 100, "0"},
      {300, -500, 0, "0"},  // a spend past the balance stops at 0 and is not counted
      {0, 0, 0, "0"},
      // At the ends of the type the balance saturates instead of wrapping.
      {INT64_MAX, 1, INT64_MAX, "0"},
      {INT64_MAX - 1, INT64_MAX, INT64_MAX, "1"},
      {100, INT64_MIN, 0, "0"},
  };
  for (const Case& c : cases) {
    // All cases share one fixture, so balance, total, history and counter are reset before each.
    UserData::Instance().coin = c.start;
    UserData::Instance().TotalCoin = 0;
    coins.history.clear();
    updates = 0;
    EventManager::Broadcast(GameCoin::EVENT::ADD_LONG, c.amount);
    EXPECT_EQ(Balance(), c.balance) << c.start << " + " << c.amount;
    EXPECT_EQ(Total(), c.total) << c.start << " + " << c.amount;
    // One announcement is expected even when the balance does not move, as with an amount of 0.
    EXPECT_EQ(updates, 1);
    // The sign of the amount decides, not the booked change: a gain of 1 at INT64_MAX adds nothing
    // to the balance but still makes an entry.
    EXPECT_EQ(coins.history.size(), c.amount > 0 ? 1u : 0u) << "only gains enter the history";
  }
}

TEST_F(CoinTest, IntAmountsGoThroughTheSameBooking) {
  UserData::Instance().coin = 50;
  // The counter on screen holds a value of its own, so it is set to match the balance written
  // directly.
  coins.n_coin.Get()->holdvalue(50);
  EventManager::Broadcast(GameCoin::EVENT::ADD, -80);
  EXPECT_EQ(Balance(), 0);
  EventManager::Broadcast(GameCoin::EVENT::ADD, 70);
  EXPECT_EQ(Balance(), 70);
  EXPECT_EQ(Total(), "70");
  // The counter has to follow the booked change of -50. Taking the full -80 would leave it at 50 -
  // 80 + 70 = 40.
  EXPECT_EQ(coins.n_coin.Get()->value(), 70);
}

TEST_F(CoinTest, CoinsPerSecondCountTheLastSecondAndKeepTheBest) {
  // Line up with a refresh, then credit 100 at 0.2 s and 50 at 0.9 s.
  while (coins.coolTime < 0.99f) Step();
  Run(0.2f);
  coins.AddCoin(100);
  Run(0.7f);
  coins.AddCoin(50);
  // The clock is now about 1.05 s past the lined-up refresh, so the next refresh, at about 1 s,
  // has seen both credits.
  Run(0.15f);
  EXPECT_EQ(Cps(), "(150/s)");
  EXPECT_EQ(UserData::Instance().statistics.CoinPerSec, 150);
  // The refresh at about 2 s finds even the later credit, made at 0.9 s, more than a second old.
  Run(1.05f);
  EXPECT_EQ(Cps(), "(0/s)");
  EXPECT_EQ(UserData::Instance().statistics.CoinPerSec, 150) << "the best rate stays";
}

TEST_F(CoinTest, BurstFliesCountCoinsTheFirstCarryingTheAmount) {
  struct Case {
    int count;
    int flown;
  };
  // A count of 0 still sends one coin, because the amount needs a coin to carry it.
  for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 5}, Case{10, 10}}) {
    const std::int64_t before = Balance();
    // Pool size before the burst, counting idle objects too, to tell reuse from growth.
    const int made = coins.coinPool.Get()->GetCount(false);
    EventManager::Broadcast(GameCoin::EVENT::MAKE_COINS, rusket::RandomPos({0.f, -200.f, 0.f}), 250, c.count,
                            KIND::BELT_JUMP);
    EXPECT_EQ(InUse(*coins.coinPool.Get()), 0) << "the first coin waits a frame";
    Step();
    EXPECT_EQ(InUse(*coins.coinPool.Get()), 1);
    Run(0.15f);  // 0.1 s spread over the burst
    EXPECT_EQ(InUse(*coins.coinPool.Get()), c.flown) << "count " << c.count;
    EXPECT_EQ(Balance(), before) << "nothing is credited before a coin lands";
    // About 0.82 s after the event, enough for the coin that left last, up to 0.1 s late, to land
    // as well.
    Run(0.7f);
    EXPECT_EQ(InUse(*coins.coinPool.Get()), 0);
    // The balance grows by 250 whatever the count, so the other coins of a burst carry nothing.
    EXPECT_EQ(Balance(), before + 250);
    EXPECT_EQ(coins.coinPool.Get()->GetCount(false), std::max(made, c.flown))
        << "warm pools make nothing new";
  }
}

TEST_F(CoinTest, BurstCoinsAreSpacedEvenlyOverATenthOfASecond) {
  std::vector<int> frames;
  EventManager::Broadcast(GameCoin::EVENT::MAKE_COINS, rusket::RandomPos({0.f, 0.f, 0.f}), 10, 4,
                          KIND::CENTER_COIN);
  int last = 0;
  // Twelve frames are 0.2 s, too short for a CENTER_COIN to land, so the number in use can only
  // rise here.
  for (int f = 1; f <= 12; ++f) {
    Step();
    const int now = InUse(*coins.coinPool.Get());
    // Two coins starting in the same frame would make one entry, and the size check below would
    // fail.
    if (now > last) frames.push_back(f);
    last = now;
  }
  // 0.025 s apart at 60 frames a second: the 2nd to 4th coins within 0.1 s of the first.
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames.front(), 1);
  EXPECT_LE(frames.back() - frames.front(), 6);
}

TEST_F(CoinTest, EachFlightShapeLandsOnTimeAndCallsBackOnce) {
  struct Case {
    KIND kind;
    float landsBy;
  };
  for (const Case c : {Case{KIND::BELT_JUMP, 0.6f}, Case{KIND::BOT_COIN, 0.9f}, Case{KIND::CENTER_COIN, 0.8f},
                       Case{KIND::DIRECT, 0.2f}, Case{KIND::DROP, 0.7f}}) {
    rk::GameObject& o = stage.AddChild("probe");
    o.SetPosition({100.f, -300.f, 0.f});
    auto& coin = o.AddComponent<GameCoin>();
    int calls = 0;
    coin.ActionFinish = [&calls](GameCoin*) { ++calls; };
    coin.Play({-120.f, 500.f, 0.f}, c.kind);
    // Each flight is bracketed: no callback 0.05 s before the listed time, exactly one 0.05 s
    // after it.
    Run(c.landsBy - 0.05f);
    EXPECT_EQ(calls, 0) << rk::EnumName(c.kind);
    Run(0.1f);
    EXPECT_EQ(calls, 1) << rk::EnumName(c.kind);
    if (c.kind == KIND::DROP)
      EXPECT_LT(o.Position().y, -600.f) << "a dropped coin ends near the bottom, not at the target";
    else
      EXPECT_NEAR(o.Position().y, 500.f, 1.f) << rk::EnumName(c.kind);
    // Another second shows that a finished coin does not call back again.
    Run(1.f);
    EXPECT_EQ(calls, 1);
    // The callback refers to calls, a local of this pass, so the probe goes before calls does.
    o.Destroy();
    Step();
  }
}

TEST_F(CoinTest, AnUnknownKindLeavesTheCoinWhereItIs) {
  rk::GameObject& o = stage.AddChild("probe");
  o.SetPosition({10.f, 20.f, 0.f});
  auto& coin = o.AddComponent<GameCoin>();
  int calls = 0;
  coin.ActionFinish = [&calls](GameCoin*) { ++calls; };
  // 9 stands for a value the flight code does not handle: the coin neither moves nor finishes, so
  // a caller waiting for ActionFinish would wait forever.
  coin.Play({300.f, 300.f, 0.f}, static_cast<KIND>(9));
  Run(2.f);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(o.Position(), glm::vec3(10.f, 20.f, 0.f));
}

TEST_F(CoinTest, BurstCoinsTakeTheirOwnSpread) {
  EventManager::Broadcast(GameCoin::EVENT::MAKE_COINS, rusket::RandomPos({0.f, 0.f, 0.f}), 10, 10,
                          KIND::CENTER_COIN);
  Run(0.3f);
  std::vector<float> xs;
  for (const auto& weak : coins.coinPool.Get()->GetList())
    if (const rk::GameObject* c = weak.Get(); c && c->ActiveSelf()) xs.push_back(c->Position().x);
  ASSERT_GE(xs.size(), 2u);
  std::sort(xs.begin(), xs.end());
  EXPECT_GT(xs.back() - xs.front(), 1.f);
}

TEST_F(CoinTest, AThiefTakesCoinsOnlyWhenItsCoinArrives) {
  UserData::Instance().coin = 5000;
  EventManager::Broadcast(GameCoin::EVENT::THIEF_COIN, glm::vec3{250.f, -100.f, 0.f}, -1000, KIND::DIRECT);
  // A DIRECT flight takes about 0.2 s, so the checks at 0.1 s and 0.3 s fall on either side of the
  // landing.
  Run(0.1f);
  EXPECT_EQ(Balance(), 5000);
  Run(0.2f);
  EXPECT_EQ(Balance(), 4000);
  // A loss does not touch the lifetime total.
  EXPECT_EQ(Total(), "0");
  EXPECT_EQ(InUse(*coins.coinPool.Get()), 0);
}

TEST_F(CoinTest, PopupCoinsComeFromTheirOwnPool) {
  EventManager::Broadcast(GameCoin::EVENT::POPUP_COIN, glm::vec3{0.f, 0.f, 0.f}, 0, KIND::DROP);
  Step();
  EXPECT_EQ(InUse(*coins.popupCoinPool.Get()), 1);
  EXPECT_EQ(InUse(*coins.coinPool.Get()), 0);
  Run(1.f);
  EXPECT_EQ(InUse(*coins.popupCoinPool.Get()), 0);
}

}  // namespace
