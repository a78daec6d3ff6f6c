/*
 * Checks how the top bar books rubies and contracts: events go in through EventManager, and the
 * tests read the balances and lifetime totals in the shared UserData, the update events sent back
 * and the stored document. Rubies can also fly to the counter first, in which case the balance
 * changes when they land and not when the event is sent. The record is a single instance, so the
 * table tests reset the members they compare before each broadcast.
 */
#include <climits>
#include <vector>

#include "support/IncomeTest.h"
#include "core/EventManager.h"
#include "play/GameRuby.h"
#include "scenes/stage/IncomeHud.h"
#include "shell/GameManager.h"
#include "shell/TopUI.h"
#include "state/UserData.h"
#include "ui/CoinCounter.h"
#include "ui/NumberUI.h"

namespace {

using incometest::IncomeTest;
using rusket::EventManager;
using rusket::GameRuby;
using rusket::TopUI;
using rusket::UserData;

class TopUITest : public IncomeTest {
 protected:
  // The scene controller saves after every booking once the game has started.
  rusket::GameManager& manager = root.AddChild("GameManager").AddComponent<rusket::GameManager>();
  // Members are initialised in declaration order, so the manager is in the scene before the top
  // bar is built, and both exist before the constructor body adds its listeners.
  TopUI& top = rusket::stage::BuildTopUI(root);
  std::vector<int> shown;
  int rubyUpdates = 0;
  int contractUpdates = 0;

  TopUITest() {
    EventManager::AddListener(rusket::CoinCounter::EVENT::SHOW, &root,
                              [this](glm::vec3, int amount) { shown.push_back(amount); });
    EventManager::AddListener(TopUI::EVENT::UPDATE_RUBY, &root, [this] { ++rubyUpdates; });
    EventManager::AddListener(TopUI::EVENT::UPDATE_CONTRACT, &root, [this] { ++contractUpdates; });
    Step();
    EXPECT_TRUE(manager.isGameStart) << "a record that has seen the intro, or a scene without one";
  }
  UserData& User() { return UserData::Instance(); }
  // The record as last saved.
  int SavedRuby() {
    const std::string stored = User().GetSaveData();
    UserData::Instance().Load();
    return User().ruby;
  }
  int Flights() const { return InUse(*top.poolRuby.Get()); }
};

TEST_F(TopUITest, BookingRubiesAndContractsCountsGainsAndSavesEachChange) {
  struct Case {
    bool ruby;
    int start;
    int amount;
    int balance;
    int total;
  };
  // The total counts what the balance really gained, not the amount asked for: INT_MAX - 2 plus
  // INT_MAX stops at INT_MAX and adds 2, INT_MAX plus 1 adds 0, and a loss such as 30 - 20 adds
  // nothing.
  for (const Case c : {Case{true, 0, 40, 40, 40}, Case{true, 30, -20, 10, 0}, Case{true, 30, -50, 0, 0},
                       Case{false, 5, 12, 17, 12}, Case{false, 20, -30, 0, 0},
                       // At the top a balance saturates instead of wrapping to zero or below.
                       Case{true, INT_MAX, 1, INT_MAX, 0}, Case{true, 10, INT_MIN, 0, 0},
                       Case{false, INT_MAX - 2, INT_MAX, INT_MAX, 2}}) {
    User().ruby = User().contract = c.start;
    User().statistics.TotalGetRuby = User().statistics.TotalContract = 0;
    rubyUpdates = contractUpdates = 0;
    if (c.ruby)
      EventManager::Broadcast(GameRuby::EVENT::ADD, c.amount);
    else
      EventManager::Broadcast(TopUI::EVENT::ADD_CONTRACT, c.amount);
    const int balance = c.ruby ? User().ruby : User().contract;
    const int total = c.ruby ? User().statistics.TotalGetRuby : User().statistics.TotalContract;
    EXPECT_EQ(balance, c.balance) << c.start << " + " << c.amount;
    EXPECT_EQ(total, c.total) << c.start << " + " << c.amount;
    EXPECT_EQ(rubyUpdates, c.ruby ? 1 : 0);
    EXPECT_EQ(contractUpdates, c.ruby ? 0 : 1);
    // What was saved is what is booked.
    User().ruby = User().contract = -1;
    // The -1 set just before is in memory only, so the expected balance can come back only from
    // the stored document.
    User().Load();
    EXPECT_EQ(c.ruby ? User().ruby : User().contract, c.balance);
  }
}

TEST_F(TopUITest, LifetimeTotalsStopAtTheTop) {
  User().ruby = 0;
  User().statistics.TotalGetRuby = INT_MAX;
  // The balance still grows by 5 although the total has no room left: the two are limited
  // separately.
  EventManager::Broadcast(GameRuby::EVENT::ADD, 5);
  EXPECT_EQ(User().ruby, 5);
  EXPECT_EQ(User().statistics.TotalGetRuby, INT_MAX);
}

TEST_F(TopUITest, ACaughtRubyLandsOnTheCounter) {
  EventManager::Broadcast(GameRuby::EVENT::MAKE, glm::vec3{100.f, -200.f, 0.f}, 1, GameRuby::KIND::BELT_JUMP);
  EXPECT_EQ(Flights(), 1);
  // Half a second in, the ruby is still flying and not yet booked; by 0.7 seconds it has landed.
  Run(0.5f);
  EXPECT_EQ(User().ruby, 0);
  Run(0.2f);
  EXPECT_EQ(User().ruby, 1);
  EXPECT_EQ(User().statistics.TotalGetRuby, 1);
  EXPECT_EQ(Flights(), 0);
  EXPECT_FLOAT_EQ(top.n_ruby.Get()->value(), 1.f);
  EXPECT_EQ(EffectCount("Ruby"), 1);
}

TEST_F(TopUITest, RewardsFlyOneRubyMoreThanTheirCountPurchasesEleven) {
  struct Case {
    bool video;
    int amount;
    int flights;
  };
  for (const Case c : {Case{true, 5, 6}, Case{false, 300, 11}, Case{false, 0, 0}}) {
    User().ruby = 0;
    shown.clear();
    rubyUpdates = 0;
    if (c.video)
      EventManager::Broadcast(TopUI::EVENT::REWARD_RUBY, c.amount);
    else
      EventManager::Broadcast(TopUI::EVENT::ADD_RUBY, c.amount);
    int most = Flights();
    // The flights are sampled after each step, since their peak can no longer be seen once the
    // rubies have landed.
    for (int f = 0; f < 150; ++f) {
      Step();
      most = std::max(most, Flights());
    }
    EXPECT_EQ(User().ruby, c.amount);
    EXPECT_EQ(rubyUpdates, c.flights) << "every landing ruby is booked, the zero ones too";
    EXPECT_EQ(Flights(), 0);
    // The amount is shown once as a whole, not once per ruby, and a purchase of 0 shows nothing.
    EXPECT_EQ(shown, c.flights ? std::vector<int>{c.amount} : std::vector<int>{});
    EXPECT_GE(top.poolRuby.Get()->GetCount(false), std::min(most, c.flights));
  }
}

}  // namespace
