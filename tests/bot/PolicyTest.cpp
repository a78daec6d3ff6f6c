// The policies' decisions on what the screen offers: when each takes the rebirth the notice shows,
// which costume looks best, and when a building draw waits for a costume.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bot/Policy.h"

namespace {

using rusket::bot::MakePolicy;
using rusket::bot::Offer;

// The defaults describe a reward with no cut and no recent figures: a recentRate of -1 stands for
// no stretch seen yet, and an empty recentNetRate for no known rate after the cut. Each case then
// sets only what its rule looks at.
Offer Rebirth(double contracts, double penalty = 0.0, bool buysCostume = false, double runRate = 0.0,
              double recentRate = -1.0, std::optional<double> recentNetRate = std::nullopt) {
  Offer o;
  o.kind = Offer::Kind::Rebirth;
  o.path = "//PopupRebirthNotice/btn_rebirth";
  o.contracts = contracts;
  o.penalty = penalty;
  o.buysCostume = buysCostume;
  o.runRate = runRate;
  o.recentRate = recentRate;
  o.recentNetRate = recentNetRate;
  return o;
}

Offer Costume(const std::string& path, double price, double bonus) {
  Offer o;
  o.kind = Offer::Kind::Costume;
  o.path = path;
  o.cost = price;
  o.gain = bonus;
  return o;
}

// The price is the same in both forms, so a different choice can come only from the spendsCostume
// flag.
Offer Draw(bool spendsCostume) {
  Offer o;
  o.kind = Offer::Kind::Building;
  o.path = "//00_build/goBuy/btnBuy";
  o.cost = 4;
  o.spendsCostume = spendsCostume;
  return o;
}

Offer Ally(double cost, double gain) {
  Offer o;
  o.kind = Offer::Kind::Ally;
  o.path = "//ListItemAlly01/btn_levelup";
  o.cost = cost;
  o.gain = gain;
  return o;
}

// Pairs of rows pin each rule from both sides. Casual takes 20 contracts and refuses 19, idle
// takes 10 and refuses 9. Active takes 30 when the recent rate of 2 is below the run's 5, but
// refuses at a rate of 6, or when only 12 contracts are offered. With a penalty of 4 the net rate
// decides: 1 is refused and 0 is taken.
TEST(PolicyTest, EachPolicyTakesTheRebirthByItsOwnRule) {
  struct Case {
    const char* why;
    std::string policy;
    Offer rebirth;
    bool takes;
  };
  const std::vector<Case> cases = {
      {"casual: the contracts its habits name", "casual", Rebirth(20), true},
      {"casual: one short", "casual", Rebirth(19), false},
      {"idle: ten pay for its first draws", "idle", Rebirth(10), true},
      {"idle: one short", "idle", Rebirth(9), false},
      {"active: a few contracts that buy the next costume", "active", Rebirth(8, 0, true), true},
      {"active: the costume, but sick allies cut the reward", "active", Rebirth(8, 3, true), false},
      {"active: nothing on offer, the costume bought with what it holds", "active", Rebirth(0, 0, true),
       false},
      {"active: contracts come slower than over the run", "active", Rebirth(30, 0, false, 5.0, 2.0), true},
      {"active: contracts still come faster than over the run", "active", Rebirth(30, 0, false, 5.0, 6.0),
       false},
      {"active: no stretch seen yet to judge by", "active", Rebirth(30, 0, false, 5.0, -1.0), false},
      {"active: slowing, but too few for a step to mean much", "active", Rebirth(12, 0, false, 5.0, 2.0),
       false},
      {"active: slowing only because sick allies cut it", "active", Rebirth(30, 4, false, 5.0, 2.0), false},
      {"active: slowing, sick allies cut it and it still grows after the cut", "active",
       Rebirth(30, 4, false, 5.0, 2.0, 1.0), false},
      {"active: slowing, and after the sick allies' cut it no longer grows", "active",
       Rebirth(30, 4, false, 5.0, 2.0, 0.0), true},
      {"active: the sick allies' cut grows faster than the reward", "active",
       Rebirth(30, 9, false, 5.0, 2.0, -3.0), true},
  };
  for (const Case& c : cases) {
    const auto policy = MakePolicy(c.policy);
    ASSERT_TRUE(policy) << c.policy;
    // The rebirth is the only offer, so a null choice means that the policy declined it.
    const std::vector<Offer> offers{c.rebirth};
    EXPECT_EQ(policy->Choose(offers) != nullptr, c.takes) << c.why;
  }
}

// The winner has bonus 4 at price 20. It is neither first nor last in the list, nor the cheapest
// or dearest costume, so choosing by position or price alone would fail. The ally listed first
// also has to lose to it.
TEST(PolicyTest, ABuyerTakesTheCostumeWithTheBiggestBonusThenTheDearer) {
  const std::vector<Offer> offers = {
      Ally(10, 5), Costume("//costume001/btn_action", 200000, 2), Costume("//costume004/btn_action", 8, 3),
      Costume("//costume008/btn_action", 20, 4), Costume("//costume007/btn_action", 100, 2)};
  for (const char* name : {"casual", "active"}) {
    const Offer* pick = MakePolicy(name)->Choose(offers);
    ASSERT_TRUE(pick) << name;
    EXPECT_EQ(pick->path, "//costume008/btn_action") << name;
  }
  // Both have bonus 2, so the price decides: 200000 beats 100, though the dearer one is listed
  // second.
  const std::vector<Offer> alike = {Costume("//costume007/btn_action", 100, 2),
                                    Costume("//costume001/btn_action", 200000, 2)};
  EXPECT_EQ(MakePolicy("casual")->Choose(alike)->path, "//costume001/btn_action");
}

// Both lists hold the same ally and a draw at the same price, and only the flag differs. Without
// it the draw is preferred to the ally, which shows that the flag alone turns the choice.
TEST(PolicyTest, ADrawWaitsWhileItWouldSpendTheContractsKeptForACostume) {
  const std::vector<Offer> keeps = {Ally(10, 5), Draw(false)};
  const std::vector<Offer> spends = {Ally(10, 5), Draw(true)};
  for (const char* name : {"casual", "active"}) {
    // One policy answers both lists in turn, so its first choice must not affect the second.
    const auto policy = MakePolicy(name);
    EXPECT_EQ(policy->Choose(keeps)->kind, Offer::Kind::Building) << name;
    // The ally level is bought instead.
    EXPECT_EQ(policy->Choose(spends)->kind, Offer::Kind::Ally) << name;
  }
  // The idle player wears no costume for a belt it never taps: contracts go to buildings.
  EXPECT_EQ(MakePolicy("idle")->Choose(spends)->kind, Offer::Kind::Building);
}

}  // namespace
