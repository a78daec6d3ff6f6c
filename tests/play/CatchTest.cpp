// Judging taps: success, fail and miss by kind, bombs, the multi-catch bonus and the automatic player.

#include <optional>

#include "BeltFixture.h"
#include "buildings/BuildListController.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "play/Buff.h"
#include "shell/GameManager.h"
#include "state/Skill.h"

namespace playtest {
namespace {

using rusket::EventManager;

class CatchTest : public BeltTest {
 protected:
  int Power() const { return rusket::UserData::Instance().coinPower(); }
  int Bonus() const { return belt->bonusValue(); }
  // Stands in for the skill that raises the bonus. It goes through the event, so the belt updates
  // its multiplier the usual way.
  void BonusBuff(int power) {
    rusket::Skill skill;
    skill.ID = 5;
    skill.power(power);
    EventManager::Broadcast(rusket::Buff::EVENT::BUFF_ON, rusket::Buff::KIND::BONUSUP, &skill);
  }
};

TEST_F(CatchTest, TwoTargetsInOneTapPayOneBonus) {
  // A width of 150 reaches 75 to either side of the centre, so the targets at +40 and -30 are both
  // inside.
  SetZone(150.f);
  Put(K::COIN2, ZoneX() + 40.f);
  Put(K::COIN, ZoneX() - 30.f);
  Tap();
  EXPECT_TRUE(belt->targetList.empty());
  ASSERT_EQ(rec->doubleShow.size(), 1u);
  EXPECT_EQ(rec->doubleShow.front(), Power() * Bonus() * 3);  // the size of the first in list order
  EXPECT_EQ(rec->comboSuccess, 2);
  EXPECT_EQ(rec->gaugeUp, (std::vector<float>{10.f, 10.f}));
  EXPECT_EQ(rec->comboFail, 0);
  // Coins are paid out over several frames, so the sum is complete only after some steps, unlike
  // the combo and gauge checks above.
  Step(30);
  // The two sizes are paid in full, 3 + 1 = 4 units. The amount shown by the double counter does
  // not arrive as coin values.
  EXPECT_EQ(rec->Paid(), static_cast<long long>(Power()) * Bonus() * (3 + 1));
  EXPECT_EQ(PoolInUse(), 0);
}

TEST_F(CatchTest, ALoneBombGoesOffAndBlowsNeighboursOff) {
  SetBuilding(1, 4);  // fever gain 4 + 10
  // Makes the belt take up the new building level; without it the gain would not include the 4.
  EventManager::Broadcast<rusket::Build*>(rusket::BuildListController::EVENT::BUY, nullptr);
  // The two coins lie on either side of the blast's reach: 250 from the bomb is blown off, 320 is
  // not.
  GameTarget* near = Put(K::COIN3, ZoneX() - 250.f);
  GameTarget* far = Put(K::COIN, ZoneX() - 320.f);
  Put(K::BOMB, ZoneX());
  const int before = rusket::UserData::Instance().statistics.TotalBomb;
  Tap();
  EXPECT_EQ(rec->comboSuccess, 1);
  EXPECT_EQ(rec->gaugeUp, (std::vector<float>{14.f}));
  // A caught bomb still counts as a success and fills the gauge by 14, but going off also costs
  // 20.
  EXPECT_EQ(rec->gaugeDown, (std::vector<float>{20.f}));
  EXPECT_EQ(rec->shakes, 1);
  EXPECT_EQ(rec->talks, (std::vector<std::string>{"Talk_Ally0_Event1"}));  // no ally: the hero speaks
  EXPECT_EQ(rusket::UserData::Instance().statistics.TotalBomb, before + 1);
  ASSERT_EQ(belt->targetList.size(), 1u);
  EXPECT_EQ(belt->targetList.front(), far);
  EXPECT_TRUE(near->GetGameObject().ActiveSelf());  // falling
  // 40 frames are 0.67 s, enough for the fall to end and the coin to return to the pool, leaving
  // the far one in use.
  Step(40);
  EXPECT_FALSE(near->GetGameObject().ActiveSelf());
  EXPECT_EQ(PoolInUse(), 1);
  EXPECT_EQ(rec->Paid(), 0);  // blown-off coins pay nothing
}

TEST_F(CatchTest, BombTalkComesFromALiveAlly) {
  // With one live ally there is a single possible speaker, so the key with its ID can be checked
  // exactly.
  AddAlly(3, 2, false);
  AddAlly(7, 0, false);  // not hired
  Put(K::BOMB, ZoneX());
  Tap();
  EXPECT_EQ(rec->talks, (std::vector<std::string>{"Talk_Ally3_Event1"}));
}

TEST_F(CatchTest, AFailedCoin3PaysItsSizeWithoutTheMultiplier) {
  BonusBuff(4);
  // Makes sure a multiplier is really active, otherwise paying without it would look the same as
  // paying with it.
  ASSERT_GT(Bonus(), 1);
  // 200 left of the centre lies well outside the zone, so the tap catches nothing and falls on
  // this approaching coin.
  Put(K::COIN3, ZoneX() - 200.f);
  Tap();
  EXPECT_EQ(rec->comboFail, 1);
  EXPECT_EQ(rec->gaugeDown, (std::vector<float>{20.f}));
  EXPECT_EQ(rec->comboSuccess, 0);
  Step(30);
  // COIN3 has size 5, so 5 times the coin power is paid; with the buff applied it would be at
  // least four times that.
  EXPECT_EQ(rec->Paid(), 5LL * Power());
  ASSERT_FALSE(rec->counterShow.empty());
  EXPECT_EQ(rec->counterShow.front(), 5 * Power());
  EXPECT_EQ(rec->coins.size(), 5u);  // one carrying coin, four that only fly
}

TEST_F(CatchTest, ATapAfterEverythingPassedDoesNothing) {
  Put(K::COIN, ZoneX() + 60.f);  // right edge is centre + 50
  Put(K::CAT, ZoneX() + 200.f);
  // Neither a catch nor a fail: with no target still to come, the tap must cost the player no
  // combo and no gauge.
  Tap();
  EXPECT_EQ(belt->targetList.size(), 2u);
  EXPECT_EQ(rec->comboFail + rec->comboSuccess, 0);
  EXPECT_TRUE(rec->gaugeDown.empty());
  Step(5);
  EXPECT_TRUE(rec->coins.empty());
}

TEST_F(CatchTest, TheFailGoesToTheRightmostTargetNotYetPast) {
  Put(K::CAT, ZoneX() + 80.f);  // already past
  // Of the two targets still approaching, this one is nearer to the zone and therefore takes the
  // fail, while the coin behind it stays on the belt.
  GameTarget* next = Put(K::RUBY, ZoneX() - 100.f);
  Put(K::COIN, ZoneX() - 200.f);
  Tap();
  EXPECT_EQ(rec->comboFail, 1);
  EXPECT_EQ(belt->targetList.size(), 2u);  // the ruby falls off instead of paying
  EXPECT_TRUE(next->GetGameObject().ActiveSelf());
  EXPECT_TRUE(rec->rubies.empty());
}

struct KindCase {
  const char* name;
  K kind;
  TargetController::CATCH_KIND how;
  int coinsPaid;  // in coin-power units, before the multiplier
  // True when the target falls off the belt instead of going straight back to the pool.
  bool drops;
  int rubies;
  int cats;
  int poisons;
};

class ByKind : public CatchTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ByKind, Rewards) {
  const KindCase& c = GetParam();
  // Gives the poison cases a healthy hired ally to act on.
  AddAlly(2, 1, false);
  GameTarget* t = Put(c.kind, ZoneX());
  const float speed = belt->speedValue();
  // Hands over the outcome directly and skips the judging of a tap, so the result depends on kind
  // and outcome alone and not on position.
  belt->OnRewardTarget(t, c.how);
  Step(30);
  // The multiplier belongs to successful catches; a failed or missed coin pays its bare size.
  const int multiplier = c.how == TargetController::CATCH_KIND::SUCCESS ? Bonus() : 1;
  EXPECT_EQ(rec->Paid(), static_cast<long long>(c.coinsPaid) * multiplier * Power());
  EXPECT_EQ(static_cast<int>(rec->rubies.size()), c.rubies);
  EXPECT_EQ(static_cast<int>(rec->cats.size()), c.cats);
  EXPECT_EQ(rec->poisons, c.poisons);
  EXPECT_TRUE(belt->targetList.empty());
  // After 30 frames, or 0.5 s, a fall is still under way. An active object therefore means it
  // dropped, and an inactive one means it went straight back to the pool.
  EXPECT_EQ(t->GetGameObject().ActiveSelf(), c.drops);
  const bool boosted = c.kind == K::BOOSTER && c.how == TargetController::CATCH_KIND::SUCCESS;
  // A caught booster must still be running after the 30 frames; a failed or missed one changes
  // nothing.
  EXPECT_FLOAT_EQ(belt->speedValue(), boosted ? speed * 1.5f : speed);
}

using CK = TargetController::CATCH_KIND;
// The coins pay by size whatever the outcome, while cats, rubies and boosters give something on
// success alone. Poison strikes on a fail as well as on a success, and is harmless when it rides
// off.
INSTANTIATE_TEST_SUITE_P(
    Catch, ByKind,
    ::testing::Values(KindCase{"coin4_success", K::COIN4, CK::SUCCESS, 10, false, 0, 0, 0},
                      KindCase{"coin4_miss", K::COIN4, CK::MISS, 10, false, 0, 0, 0},
                      KindCase{"coin2_fail", K::COIN2, CK::FAIL, 3, false, 0, 0, 0},
                      KindCase{"cat_success", K::CAT, CK::SUCCESS, 0, false, 0, 1, 0},
                      KindCase{"cat_fail", K::CAT, CK::FAIL, 0, true, 0, 0, 0},
                      KindCase{"cat_miss", K::CAT, CK::MISS, 0, false, 0, 0, 0},
                      KindCase{"ruby_success", K::RUBY, CK::SUCCESS, 0, false, 1, 0, 0},
                      KindCase{"ruby_fail", K::RUBY, CK::FAIL, 0, true, 0, 0, 0},
                      KindCase{"booster_success", K::BOOSTER, CK::SUCCESS, 0, false, 0, 0, 0},
                      KindCase{"booster_fail", K::BOOSTER, CK::FAIL, 0, true, 0, 0, 0},
                      KindCase{"booster_miss", K::BOOSTER, CK::MISS, 0, false, 0, 0, 0},
                      KindCase{"poison_success", K::POISON, CK::SUCCESS, 0, false, 0, 0, 1},
                      KindCase{"poison_fail", K::POISON, CK::FAIL, 0, false, 0, 0, 1},
                      KindCase{"poison_miss", K::POISON, CK::MISS, 0, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatchTest, MultiplierOf25MakesTenCoinsTheFirstCarryingAll) {
  // Starts the payout routine itself, past the judging, so the amount is 25 times the coin power
  // with no bonus on top.
  belt->StartRoutine(belt->MakeCoin(25, glm::vec3(0.f)));
  Step(1);
  ASSERT_EQ(rec->coins.size(), 1u);
  EXPECT_EQ(rec->coins.front().value, 25 * Power());
  Step(20);  // 0.02 s apart, each wait rounded up to whole frames
  // A wait of 0.02 s takes two frames of 1/60 s, so the nine later coins need 18 of the 20 frames.
  // A payout of 25 stops at ten coins.
  ASSERT_EQ(rec->coins.size(), 10u);
  for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(rec->coins[i].value, 0);
}

// Also returns false for a kind that is not in the record, so a false result does not prove that
// the mission exists.
bool MissionComplete(rusket::ACHIEVEMENT_KIND kind) {
  for (const auto& m : rusket::UserData::Instance().achievement)
    if (m->kind == kind) return m->isComplete;
  return false;
}

TEST_F(CatchTest, CatMissionCompletesFromTheEleventhCat) {
  auto& user = rusket::UserData::Instance();
  user.statistics.TotalCat = 9;
  // An empty belt must leave the total at 9, or the count after the next catch would be wrong.
  Tap();  // nothing on the belt
  Put(K::CAT, ZoneX());
  Tap();
  EXPECT_EQ(user.statistics.TotalCat, 10);
  // Reaching a total of 10 is not enough; the mission closes with the next catch, at 11.
  EXPECT_FALSE(MissionComplete(rusket::ACHIEVEMENT_KIND::EVENT_CAT_10));
  Put(K::CAT, ZoneX());
  Tap();
  EXPECT_EQ(user.statistics.TotalCat, 11);
  EXPECT_TRUE(MissionComplete(rusket::ACHIEVEMENT_KIND::EVENT_CAT_10));
}

// The bomb mission looks at the bombs counted before the one going off. Only caught bombs are
// counted, but a failed one goes off too and so completes it; one that rides off never goes off.
TEST_F(CatchTest, BombMissionCompletesWhenABombGoesOffAfterTenCounted) {
  auto& user = rusket::UserData::Instance();
  const auto bombMission = [] { return MissionComplete(rusket::ACHIEVEMENT_KIND::EVENT_BOMB_10); };
  user.statistics.TotalBomb = 9;
  Put(K::BOMB, ZoneX());
  Tap();  // the tenth, counted after its check
  EXPECT_EQ(user.statistics.TotalBomb, 10);
  EXPECT_FALSE(bombMission());

  // Called without an outcome, which the belt treats as a target leaving at the end. The shake
  // count stays at 1, so no explosion took place.
  belt->OnRewardTarget(Put(K::BOMB, ZoneX() + 300.f));  // rides off
  EXPECT_EQ(rec->shakes, 1);
  EXPECT_FALSE(bombMission());

  Put(K::BOMB, ZoneX() - 200.f);
  Tap();  // nothing in the zone: the approaching bomb fails and goes off
  EXPECT_EQ(rec->comboFail, 1);
  EXPECT_EQ(rec->shakes, 2);
  // The failed bomb is not added to the total, yet its explosion finds 10 already counted and
  // closes the mission.
  EXPECT_EQ(user.statistics.TotalBomb, 10);
  EXPECT_TRUE(bombMission());
  // The bomb must close its own mission alone and leave the cat mission open.
  EXPECT_FALSE(MissionComplete(rusket::ACHIEVEMENT_KIND::EVENT_CAT_10));
}

// The automatic player on a moving belt: the x (relative to the zone centre) of the coin when it
// taps, or none.
struct AutoCase {
  const char* name;
  float zone;
  bool targetPastZone;  // a second target already beyond centre + 50
  std::optional<float> tapAt;
};

class AutoPlayer : public CatchTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoPlayer, TapsWhenATargetNearsTheCentre) {
  const AutoCase& c = GetParam();
  SetZone(c.zone);
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_ON, rusket::Buff::KIND::AUTO,
                          static_cast<rusket::Skill*>(nullptr));
  EXPECT_TRUE(belt->zoneEffect->ActiveSelf());
  // Stops the belt from spawning, so the test's own targets are the only ones the automatic player
  // can see.
  belt->isMakeItem = false;
  belt->isBeltMove = true;
  // Stands beyond the right edge and does not ride, so it can't be caught; it merely makes the
  // belt hold a second target.
  if (c.targetPastZone) Put(K::CAT, ZoneX() + 120.f);
  GameTarget* coin = Put(K::COIN, ZoneX() - 150.f);
  coin->isPlay = true;
  std::optional<float> tappedAt;
  // 180 frames at 100 units a second are 300 units, which would carry the coin from -150 through
  // the whole zone to +150. If no tap has come by then, none is expected.
  for (int i = 0; i < 180 && !tappedAt; ++i) {
    const float x = coin->GetGameObject().LocalPosition().x - ZoneX();
    Step();
    if (rec->comboSuccess > 0) tappedAt = x;  // the belt judges before its targets move
  }
  // Compared first, so that the optional values are read below only when both are present.
  ASSERT_EQ(tappedAt.has_value(), c.tapAt.has_value());
  if (c.tapAt) {
    // The coin moves 100 / 60 = 1.67 units a frame, so a tap can be off by at most about one
    // frame's travel.
    EXPECT_NEAR(*tappedAt, *c.tapAt, 1.7f);
  }
}

// The tap points agree with a quarter of the zone's width before the centre: 140 / 4 = 35 and 160
// / 4 = 40. At 160 a lone coin is let through, and a second target on the belt, even one already
// past, brings the tap back.
INSTANTIATE_TEST_SUITE_P(Catch, AutoPlayer,
                         ::testing::Values(AutoCase{"zone140", 140.f, false, -35.f},
                                           AutoCase{"zone160_alone", 160.f, false, std::nullopt},
                                           AutoCase{"zone160_with_one_past", 160.f, true, -40.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatchTest, AutoPlayerNeverTapsWithABombOrPoisonInTheZone) {
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_ON, rusket::Buff::KIND::AUTO,
                          static_cast<rusket::Skill*>(nullptr));
  for (K danger : {K::BOMB, K::POISON}) {
    // 30 right of the centre is inside the 100 wide zone, so a tap for the coin would also catch
    // the dangerous target.
    Put(danger, ZoneX() + 30.f);
    Put(K::COIN, ZoneX());
    Step(5);
    EXPECT_EQ(rec->comboSuccess, 0);
    // Empties the belt, so the second round is judged with its own two targets.
    belt->ClearAll();
  }
  EventManager::Broadcast(rusket::Buff::EVENT::BUFF_OFF, rusket::Buff::KIND::AUTO);
  EXPECT_FALSE(belt->isAuto);
}

TEST_F(CatchTest, PressingThePlayAreaTaps) {
  // The scene controller turns the area's press into the belt's touch.
  rk::Button& area = rusket::stage::BuildTouchArea(*root);
  root->AddChild("GameManager").AddComponent<rusket::GameManager>().touchPos = &area;
  // Gives the new controller a frame to start before the first press arrives.
  Step();
  Put(K::COIN, ZoneX());
  // The pointer works in screen coordinates, so the point is chosen in the world and converted
  // through the camera.
  const glm::vec3 screen = engine.MainCamera().WorldToScreen({0.f, 200.f, 0.f});  // design y 440: the stage
  backend.Push(rk::InputEvent::Pointer(rk::InputEvent::Type::PointerDown, {screen.x, screen.y}));
  Step();
  // The press alone taps; the release is sent afterwards.
  EXPECT_EQ(rec->comboSuccess, 1);
  // Ends the first press, so that the next PointerDown counts as a new one.
  backend.Push(rk::InputEvent::Pointer(rk::InputEvent::Type::PointerUp, {screen.x, screen.y}));
  Step();
  // Below the stage (the list panel) a press is no tap.
  Put(K::COIN, ZoneX());
  const glm::vec3 list = engine.MainCamera().WorldToScreen({0.f, -300.f, 0.f});
  backend.Push(rk::InputEvent::Pointer(rk::InputEvent::Type::PointerDown, {list.x, list.y}));
  Step();
  // A second coin is waiting in the zone, so a tap from this press would have raised the count to
  // 2.
  EXPECT_EQ(rec->comboSuccess, 1);
}

}  // namespace
}  // namespace playtest
