// The belt: spawning, motion, the modifiers and the zone.

#include <climits>
#include <cmath>
#include <map>

#include "BeltFixture.h"
#include "buildings/BuildListController.h"
#include "engine/ui/Label.h"
#include "events/ItemEvent.h"
#include "play/Buff.h"
#include "state/Skill.h"

namespace playtest {
namespace {

using rusket::EventManager;

// Builds the text the bonus label should show: 5 gives "X5".
std::string Multiplier(int value) {
  std::string text = std::to_string(value);
  text.insert(text.begin(), 'X');
  return text;
}

TEST_F(BeltTest, FirstFieldSpawnsEverySecondAndCoinsRideOffAfterSixPointSixSeconds) {
  belt->mapData.reset();  // every target a COIN
  EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, true);
  // 185 frames at 60 a second are just over 3 s, so targets have appeared at 1, 2 and 3 s. At
  // speed 100, one second between them makes the gap of 100 checked below.
  Step(60 * 3 + 5);
  ASSERT_EQ(belt->targetList.size(), 3u);
  for (std::size_t i = 1; i < belt->targetList.size(); ++i)
    EXPECT_NEAR(belt->targetList[i - 1]->GetGameObject().LocalPosition().x -
                    belt->targetList[i]->GetGameObject().LocalPosition().x,
                100.f, 0.5f);
  for (const GameTarget* t : belt->targetList) {
    EXPECT_EQ(t->kind, K::COIN);
    EXPECT_FLOAT_EQ(t->speed, 100.f);
  }
  // The first coin appeared after 1 s and needs 6.6 s to ride from -400 to 260.
  Step(450 - 185);
  EXPECT_TRUE(rec->coins.empty());
  Step(15);
  ASSERT_FALSE(rec->coins.empty());
  EXPECT_EQ(rec->coins.front().value, 1);  // a miss pays the coin's size without the multiplier
  // A coin that rides off untouched counts neither as a combo success nor as a failure.
  EXPECT_EQ(rec->comboSuccess + rec->comboFail, 0);
}

// One mix of speed factors; a zero or false member leaves its factor out, and field is always
// sent.
struct SpeedCase {
  const char* name;
  int field;
  int building2;
  int speedPower;  // 0: no speed buff
  bool bus;
  bool booster;
  bool fever;
  float expected;
};

class SpeedFactors : public BeltTest, public ::testing::WithParamInterface<SpeedCase> {};

// Switches on the chosen factors by the routes the belt listens to, then checks that the belt and
// a newly made target agree on the product.
TEST_P(SpeedFactors, Stack) {
  const SpeedCase& c = GetParam();
  if (c.building2 > 0) SetBuilding(2, c.building2);
  EventManager::Broadcast(TargetController::EVENT::CHANGE_FIELD, c.field);
  if (c.speedPower > 0) {
    // The skill lives only in this block, so the belt must take its power during the broadcast.
    // Power is a percentage: 50 gives a factor of 1.5.
    rusket::Skill skill;
    skill.ID = 4;
    skill.power(c.speedPower);
    EventManager::Broadcast(rusket::Buff::EVENT::BUFF_ON, rusket::Buff::KIND::SPEEDUP, &skill);
  }
  if (c.bus) EventManager::Broadcast(rusket::ItemEvent::EVENT::START, rusket::ItemEvent::KIND::BUS);
  if (c.booster) belt->boosterTime = 5.f;
  if (c.fever) {
    // The status has to be set as well as announced: the speed follows this static value, and the
    // event alone leaves it unchanged, as FeverCountsAndBoosterRunsOut shows.
    rusket::FeverController::status = rusket::FeverController::STATUS::FEVER;
    EventManager::Broadcast(rusket::FeverController::EVENT::CHANGE_STATUS,
                            rusket::FeverController::STATUS::FEVER);
  }
  EXPECT_FLOAT_EQ(belt->speedValue(), c.expected);
  // Without map data MakeTarget makes a plain coin, so the draw cannot affect the check.
  belt->mapData.reset();
  const GameTarget* t = belt->MakeTarget();
  EXPECT_FLOAT_EQ(t->speed, c.expected);
  EXPECT_EQ(belt->belt1effect->ActiveSelf(), c.expected > belt->defaultSpeed);
}

// The expected values fit a base of 100, plus 20 for each field after the first and 3 for each
// level of building 2. Field 3 at level 4 gives 140 + 12 = 152, and field 6 at level 10 gives 200
// + 30 = 230. Buff, bus, booster and fever then multiply by 1.5 each, so the last case comes to
// about 1164.4.
INSTANTIATE_TEST_SUITE_P(Belt, SpeedFactors,
                         ::testing::Values(SpeedCase{"plain_field1", 1, 0, 0, false, false, false, 100.f},
                                           SpeedCase{"field3_building2", 3, 4, 0, false, false, false, 152.f},
                                           SpeedCase{"fever_only", 2, 0, 0, false, false, true, 180.f},
                                           SpeedCase{"everything_field6", 6, 10, 50, true, true, true,
                                                     230.f * 1.5f * 1.5f * 1.5f * 1.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeltTest, FeverCountsAndBoosterRunsOut) {
  EventManager::Broadcast(rusket::FeverController::EVENT::CHANGE_STATUS,
                          rusket::FeverController::STATUS::FEVER);
  // The event alone adds to the fever count. The static status stays NORMAL, so the speeds below
  // come from the booster and not from fever.
  EXPECT_EQ(rusket::UserData::Instance().statistics.TotalFever, 1);
  belt->boosterTime = 0.1f;
  // The booster time was set by hand, so the new speed has to be applied by hand too.
  belt->ChangeSpeedAll();
  EXPECT_FLOAT_EQ(belt->speedValue(), 150.f);
  // 0.1 s is 6 frames, so 10 frames run the booster out, and the speed and effect must fall back
  // without another call.
  Step(10);
  EXPECT_FLOAT_EQ(belt->speedValue(), 100.f);
  EXPECT_FALSE(belt->belt1effect->ActiveSelf());
}

struct ZoneCase {
  float addSize;
  int building3;
  int expected;
};

class ZoneSize : public BeltTest, public ::testing::WithParamInterface<ZoneCase> {};

// Checks the computed size first, then that buying a building brings the sprite to that size. The
// uncapped case with a building fits (100 + 20 x 2) x 1.2 = 168.
TEST_P(ZoneSize, IsCappedAtThreeHundred) {
  const ZoneCase& c = GetParam();
  if (c.building3 > 0) SetBuilding(3, c.building3);
  belt->zoneAddSize = c.addSize;
  EXPECT_EQ(belt->GetZoneSize(), c.expected);
  // The type is spelled out because a bare nullptr would be deduced as nullptr_t, not as the Build
  // pointer that this event carries.
  EventManager::Broadcast<rusket::Build*>(rusket::BuildListController::EVENT::BUY, nullptr);
  EXPECT_FLOAT_EQ(belt->spr_zone->Width(), static_cast<float>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Belt, ZoneSize,
                         ::testing::Values(ZoneCase{1.f, 0, 100}, ZoneCase{1.2f, 2, 168},
                                           ZoneCase{2.f, 0, 200}, ZoneCase{3.f, 5, 300},
                                           ZoneCase{1.5f, 10, 300}, ZoneCase{4.f, 20, 300}));

TEST_F(BeltTest, ZoneBuffWidensTheZoneOverHalfASecond) {
  rusket::Skill skill;
  skill.ID = 3;
  skill.power(50);
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_ON, rusket::Buff::KIND::ZONEUP, &skill);
  // 15 frames are 0.25 s, halfway through the change, so the width must lie strictly between 100
  // and 150. The next 30 frames bring it to 0.75 s, past the end.
  Step(15);
  EXPECT_GT(belt->spr_zone->Width(), 100.f);
  EXPECT_LT(belt->spr_zone->Width(), 150.f);
  Step(30);
  EXPECT_FLOAT_EQ(belt->spr_zone->Width(), 150.f);
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_OFF, rusket::Buff::KIND::ZONEUP);
  // The way back is gradual as well; 40 frames are about 0.67 s, enough to finish it.
  Step(40);
  EXPECT_FLOAT_EQ(belt->spr_zone->Width(), 100.f);
}

// One ally, or none when allyId is negative, and the kind that the draw should then give.
struct SeedCase {
  const char* name;
  int allyId;
  int allyLevel;  // 0: not hired
  bool poisoned;
  K expected;
};

class PoisonSeed : public BeltTest, public ::testing::WithParamInterface<SeedCase> {};

TEST_P(PoisonSeed, NeedsAHealthyHiredAlly) {
  const SeedCase& c = GetParam();
  if (c.allyId >= 0) AddAlly(c.allyId, c.allyLevel, c.poisoned);
  // Poison holds the whole total, so each draw lands in its band. A COIN can then only mean that
  // poison was refused for want of a suitable ally.
  rusket::TargetMapData weights;
  weights.Poison = 5;
  weights.Total = 5;
  belt->mapData = weights;
  for (int i = 0; i < 20; ++i) EXPECT_EQ(belt->GetSeed(), c.expected);
}

// The id_zero row is hired and healthy and still gives a coin, so an ally with ID 0 does not count
// as a victim.
INSTANTIATE_TEST_SUITE_P(Belt, PoisonSeed,
                         ::testing::Values(SeedCase{"no_allies", -1, 0, false, K::COIN},
                                           SeedCase{"poisoned", 3, 2, true, K::COIN},
                                           SeedCase{"not_hired", 3, 0, false, K::COIN},
                                           SeedCase{"id_zero", 0, 2, false, K::COIN},
                                           SeedCase{"healthy", 3, 2, false, K::POISON}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeltTest, HugeWeightsDoNotWrapTheirSum) {
  rusket::TargetMapData weights;
  weights.Coin = 1;
  // With Coin at 1, the band of Coin2 ends at 1 + INT_MAX, which does not fit in an int. A
  // wrapped, negative end would keep Coin2 from matching. With correct sums nearly the whole range
  // is Coin2, so at least 195 of 200 draws leaves ample room for chance.
  weights.Coin2 = INT_MAX;
  weights.Coin3 = INT_MAX;
  weights.Total = INT_MAX;
  belt->mapData = weights;
  int coin2 = 0;
  for (int i = 0; i < 200; ++i) coin2 += belt->GetSeed() == K::COIN2;
  EXPECT_GE(coin2, 195);
}

TEST_F(BeltTest, SeedWalksTheWeightsInOrder) {
  rusket::TargetMapData weights;
  weights.Coin = 1;
  weights.Coin2 = 1;
  weights.Coin3 = 1;
  weights.Coin4 = 1;
  weights.Cat = 1;
  weights.Booster = 1;
  weights.Bomb = 1;
  weights.Ruby = 1;
  weights.Total = 10;  // 8 and 9 lie beyond the bands (poison has none): COIN
  belt->mapData = weights;
  std::map<K, int> seen;
  for (int i = 0; i < 2000; ++i) ++seen[belt->GetSeed()];
  EXPECT_EQ(seen.count(K::POISON), 0u);
  // Each of these has weight 1 of 10, so 2000 draws should give about 200.
  for (K k : {K::COIN2, K::COIN3, K::COIN4, K::CAT, K::BOOSTER, K::BOMB, K::RUBY})
    EXPECT_NEAR(seen[k], 200, 70);
  // COIN gets its own weight of 1 and the 2 uncovered values, so 3 of 10, or about 600 draws.
  EXPECT_NEAR(seen[K::COIN], 600, 110);
}

TEST_F(BeltTest, LuckyBusTurnsEveryTargetIntoABigCoinInPlace) {
  const float xs[] = {-300.f, -150.f, 0.f, 80.f, 200.f};
  for (float x : xs) Put(K::CAT, x);
  // Counts the pool's objects after the cats are placed, so that any object built during the
  // change would show as a larger number.
  const int made = static_cast<int>(belt->poolTarget->GetList().size());
  EventManager::Broadcast(rusket::ItemEvent::EVENT::START, rusket::ItemEvent::KIND::BUS);
  ASSERT_EQ(belt->targetList.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(belt->targetList[i]->kind, K::COIN4);
    EXPECT_FLOAT_EQ(belt->targetList[i]->GetGameObject().LocalPosition().x, xs[i]);
  }
  // The five replaced cats must have gone back to the pool; if they had not, 10 would be in use.
  EXPECT_EQ(PoolInUse(), 5);
  // The coins come from the beltful of each kind made with the belt: nothing new is built.
  EXPECT_EQ(static_cast<int>(belt->poolTarget->GetList().size()), made);
  EXPECT_FLOAT_EQ(belt->speedValue(), 150.f);
  // New targets during the bus are big coins; after it the coins stay and speed returns.
  belt->mapData.reset();
  // Without map data this would be a plain coin, so COIN4 here comes from the bus alone.
  EXPECT_EQ(belt->MakeTarget()->kind, K::COIN4);
  EventManager::Broadcast(rusket::ItemEvent::EVENT::END, rusket::ItemEvent::KIND::BUS);
  EXPECT_FLOAT_EQ(belt->speedValue(), 100.f);
  // The five changed targets plus the one made during the bus: ending the bus removes none of
  // them.
  EXPECT_EQ(belt->targetList.size(), 6u);
  EXPECT_EQ(belt->MakeTarget()->kind, K::COIN);
}

TEST_F(BeltTest, StoppedBeltFreezesTargetsButAFallFinishes) {
  EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, true);
  GameTarget* riding = Put(K::COIN, -200.f);
  // Put leaves a target standing still, so it must be set riding again, or the check that the stop
  // holds it would prove nothing.
  riding->isPlay = true;
  GameTarget* falling = Put(K::CAT, 0.f);
  belt->OnRewardTarget(falling, TargetController::CATCH_KIND::FAIL);  // a failed cat falls off
  EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, false);
  const float belt1x = belt->belt1->LocalPosition().x;
  const float remain = belt->remainTime;
  // 30 frames are 0.5 s: a riding coin at speed 100 would have moved 50, while the fall of 0.6 s
  // is not over yet.
  Step(30);
  EXPECT_FLOAT_EQ(riding->GetGameObject().LocalPosition().x, -200.f);
  EXPECT_FLOAT_EQ(belt->belt1->LocalPosition().x, belt1x);
  EXPECT_FLOAT_EQ(belt->remainTime, remain);
  EXPECT_TRUE(falling->GetGameObject().ActiveSelf());
  Step(20);  // 0.6 s in all: the fall is over and the cat is back in the pool
  EXPECT_FALSE(falling->GetGameObject().ActiveSelf());
  // The coin that was riding is the one left; the fallen cat has left the list as well as the
  // screen.
  EXPECT_EQ(belt->targetList.size(), 1u);
}

TEST_F(BeltTest, BeltPiecesLeapfrogAndWheelsTurn) {
  EventManager::Broadcast(TargetController::EVENT::BELT_MOVE, true);
  // Runs 30 s and checks after each frame, so a gap that lasts one frame during a leap is caught
  // too.
  for (int i = 0; i < 60 * 30; ++i) {
    Step();
    const float x1 = belt->belt1->LocalPosition().x;
    const float x2 = belt->belt2->LocalPosition().x;
    // The slack of 2 covers the travel of one frame, which at speed 100 is about 1.7.
    ASSERT_LE(std::max(x1, x2), 800.f + 2.f);
    ASSERT_NEAR(std::abs(x1 - x2), 765.f, 16.f);  // one piece always covers the screen
  }
  EXPECT_NE(belt->wheel1->LocalEulerAngles().z, 0.f);
}

TEST_F(BeltTest, BonusBuffKeepsTheLargerMultiplier) {
  rusket::Skill five;
  five.ID = 5;
  five.power(5);
  // A copy with the same ID, so the two buffs differ in power alone.
  rusket::Skill three = five;
  three.power(3);
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_ON, rusket::Buff::KIND::BONUSUP, &five);
  // The smaller buff comes second on purpose: if the latest one simply won, the value would drop
  // to 3.
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_ON, rusket::Buff::KIND::BONUSUP, &three);
  // The record has a multiplier of its own, which is read here and not assumed, since the belt's
  // bonus is the product of both.
  const int costume = rusket::UserData::Instance().bonus();
  EXPECT_EQ(belt->bonusValue(), 5 * costume);
  EXPECT_EQ(belt->lb_bonus->Text(), Multiplier(5 * costume));
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_OFF, rusket::Buff::KIND::BONUSUP);
  // One BUFF_OFF drops the value to 1, not back to the smaller buff of 3.
  EXPECT_EQ(belt->bonusUpValue, 1);
  EXPECT_EQ(belt->lb_bonus->Text(), Multiplier(costume));
}

TEST_F(BeltTest, SavedBuffsTakeEffectAgainOneFrameAfterStart) {
  rusket::Skill speed;
  speed.ID = 4;
  speed.power(100);
  rusket::Append(rusket::UserData::Instance().buffList, speed);
  // The fixture's own belt has already started with an empty buff list, so a second belt is built
  // now that the record holds a saved buff.
  rk::GameObject& other = engine.CreateObject("Other");
  auto& second = rusket::stage::BuildTargetController(other);
  Step();
  // After the first frame the saved buff is not applied yet; the next frame applies it, and power
  // 100 gives 1 + 100 / 100 = 2.
  EXPECT_FLOAT_EQ(second.speedUpValue, 1.f);
  Step();
  EXPECT_FLOAT_EQ(second.speedUpValue, 2.f);
}

}  // namespace
}  // namespace playtest
