// Boss battles on the real game scene, entered from the field list: the boss of a reborn player,
// the ticket, the timer, a win on the last tap in the last frame, a loss one hit point short,
// giving up before and during the fight, and the back key while the battle is open.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/EventManager.h"
#include "core/Format.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/GameManagerKeys.h"
#include "play/TargetController.h"
#include "support/FieldSceneTest.h"

namespace {

using rktest::Player;
using rusket::BossManager;
using rusket::GameManagerKeys;

constexpr int kHero = 200;  // a coin power of about 1500
// Covers the 250,000 and 400,000 tickets named below many times over, so tests that use it never
// fail for want of coins.
constexpr std::int64_t kRich = 10000000;

// Each test sets the field list with PlayOpen, enters or starts a battle from a row, and then
// reads Battle(), Record() and user for the outcome.
class BossBattleTest : public rktest::FieldSceneTest {
 protected:
  /// Fields 1 to `upTo` cleared and field `upTo` current, so field upTo + 1 is open.
  void PlayOpen(int upTo, const Player& p) {
    PlayFields(p, [upTo](rusket::UserData& u) {
      for (const auto& f : u.fieldList) {
        // With upTo 1, field 1 is cleared and current, field 2 is neither cleared nor locked, and
        // field 3 onwards is locked. Just one field is current, since the mark is set by equality.
        f->isClear = f->ID <= upTo;
        f->isLock = f->ID > upTo + 1;
        f->isHere = f->ID == upTo;
      }
    });
  }
  // Read afresh on each call, so a test that needs a fixed figure keeps its own copy.
  int Power() { return user.coinPower(); }
  bool BeltMoving() {
    return engine.Find("//TargetController")->GetComponent<rusket::TargetController>()->isBeltMove;
  }
  std::string Timer() { return std::string(Battle().lb_timer->Text()); }
};

// The rows fit 10,000 hit points for each field past the first plus 1,000 per rebirth, counted up
// to 50. Field 4 gives 30,000 + 3,000 with 3 rebirths, and 30,000 + 50,000 with 80. The sprite
// number is one below the field's, the background number equals it.
struct HpCase {
  int field;
  int rebirth;
  float hp;
  const char* shown;  // the bar's label, grouped like the game's other sums
  const char* sprite;
  const char* background;
};

class BossStrengthTest : public BossBattleTest, public ::testing::WithParamInterface<HpCase> {};

TEST_P(BossStrengthTest, TheBossGrowsWithRebirthsUpToFifty) {
  const HpCase& c = GetParam();
  // Clearing everything below the field under test makes its row the open one. The battle is
  // entered but not started, so the strength must be set on entry.
  PlayOpen(c.field - 1, {kHero, c.rebirth, kRich});
  Press(Row(c.field));
  ASSERT_TRUE(BattleShown());
  EXPECT_FLOAT_EQ(Battle().maxHP, c.hp);
  EXPECT_EQ(Battle().spr_boss->SpriteName(), c.sprite);
  EXPECT_EQ(Battle().lb_hp->Text(), c.shown);
  EXPECT_EQ(Battle().bg->SpriteName(), c.background);
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossStrengthTest,
    ::testing::Values(HpCase{2, 0, 10000.f, "$10,000", "character_boss_001", "Field/bg_002"},
                      HpCase{4, 3, 33000.f, "$33,000", "character_boss_003", "Field/bg_004"},
                      HpCase{4, 80, 80000.f, "$80,000", "character_boss_003", "Field/bg_004"},
                      HpCase{6, 50, 100000.f, "$100,000", "character_boss_005", "Field/bg_006"}));

TEST_F(BossBattleTest, EnteringStopsTheBeltAndStartingPaysTheTicketAndRunsTheClock) {
  // 300,000 less the 250,000 ticket leaves the 50,000 checked after the start.
  PlayOpen(1, {kHero, 0, 300000});
  Press(Row(2));
  EXPECT_EQ(GameManagerKeys::status, GameManagerKeys::STATUS::BATTLE);
  EXPECT_FALSE(BeltMoving());
  EXPECT_FALSE(GameManagerKeys::CheckReady());
  EXPECT_EQ(Timer(), "00:31");
  EXPECT_EQ(Battle().lb_price->Text(), "250,000");
  EXPECT_EQ(user.coin, 300000) << "nothing is paid before the start";
  Seconds(3.f);
  EXPECT_EQ(Timer(), "00:31") << "the clock waits for the start";

  Press(Battle().btn_start);
  Step();
  EXPECT_EQ(user.coin, 50000);
  EXPECT_EQ(backend.NullSound().Music(), "Clockwork LOOP");
  EXPECT_FALSE(Battle().btn_start->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Battle().goTalk->ActiveSelf());
  // The readings fit a 30-second clock shown as whole seconds plus one: 30 reads 00:31, and the
  // half second left here reads 00:01.
  Seconds(29.5f);
  EXPECT_EQ(Timer(), "00:01") << "the last second";
}

TEST_F(BossBattleTest, TheLastTapInTheLastFrameWins) {
  PlayOpen(1, {kHero, 0, kRich});
  // Rounded up, because a partly needed tap is still a whole one: at a power of 1,500, 10,000 hit
  // points take 7 taps.
  const int taps = static_cast<int>(std::ceil(10000.f / static_cast<float>(Power())));
  StartBattle(2);
  // All but the last tap: at 1,500 each, six leave 1,000 hit points, which one more hit covers.
  for (int i = 0; i < taps - 1; ++i) Hit();
  // Up to the frame whose clock step would end the fight.
  while (Battle().remainTime > 1.5f / 60.f) Step();
  // At most 0.025 s is left here, a frame and a half at 60 frames a second, so the win has to be
  // settled ahead of the time-out.
  Hit();
  Step();
  EXPECT_TRUE(Battle().isSuccess);
  EXPECT_FALSE(Battle().isBattle);
  EXPECT_TRUE(Battle().goSuccess->ActiveSelf());
  EXPECT_FALSE(Battle().goFail->ActiveSelf());
  SettleResult();
  DismissNews();  // the boss's page

  EXPECT_FALSE(BattleShown());
  EXPECT_TRUE(Record(2).isClear);
  EXPECT_EQ(user.mapNo(), 2);
  EXPECT_FALSE(Record(3).isLock);
  EXPECT_FALSE(user.allyList[10]->isLock) << "ally 11 belongs to field 2";
  ASSERT_FALSE(user.albumList.empty());
  EXPECT_EQ(user.albumList[0]->ID, static_cast<int>(rusket::AlbumBase::KIND::BOSS1));
  EXPECT_TRUE(Mission(rusket::ACHIEVEMENT_KIND::FIELD_BUY_1).isComplete);
  EXPECT_EQ(GameManagerKeys::status, GameManagerKeys::STATUS::NORMAL);
  EXPECT_TRUE(BeltMoving());
  // Field 1 stored with isHere false shows that the save was made after the current mark had moved
  // on to field 2.
  EXPECT_NE(Stored().find("\"fieldList\":[{\"ID\":1,\"isClear\":true,\"isHere\":false"), std::string::npos)
      << "a won battle is saved at once: " << Stored();
}

TEST_F(BossBattleTest, AfterAWinTheFieldMarkFollowsTheNextFieldsTicket) {
  PlayOpen(1, {kHero, 0, 500000});
  StartBattle(2);
  const auto* bar = engine.Find("//BotUI")->GetComponent<rusket::BotUI>();
  EXPECT_TRUE(bar->notice3->ActiveSelf()) << "250,000 left still pays field 2's ticket";
  // About seven hits win; the limit of ten keeps the test from looping forever if the boss does
  // not fall.
  for (int i = 0; i < 10 && Battle().isBattle; ++i) Hit();
  SettleResult();
  Seconds(1.f);
  ASSERT_TRUE(Record(2).isClear);
  EXPECT_FALSE(bar->notice3->ActiveSelf()) << "field 3's ticket is 400,000";
}

TEST_F(BossBattleTest, OneHitPointLeftWhenTheTimeRunsOutLosesAndOnlyTheTicketIsSpent) {
  PlayOpen(1, {kHero, 0, kRich});
  StartBattle(2);
  // Taken after StartBattle has paid, so the later comparison leaves the ticket out.
  const std::int64_t afterTicket = user.coin;
  const int power = Power();
  // Hits that leave exactly one hit point.
  Battle().SetHP(static_cast<float>(power * 3 + 1));
  // With a power of 1,500 the boss is set to 4,501, and three hits take 4,500.
  for (int i = 0; i < 3; ++i) Hit();
  EXPECT_FLOAT_EQ(Battle().bossHP, 1.f);
  Seconds(30.f);
  EXPECT_FALSE(Battle().isSuccess);
  EXPECT_TRUE(Battle().goFail->ActiveSelf());
  SettleResult();

  EXPECT_FALSE(BattleShown());
  EXPECT_FALSE(Record(2).isClear);
  EXPECT_EQ(user.mapNo(), 1);
  EXPECT_TRUE(Record(3).isLock);
  EXPECT_TRUE(user.allyList[10]->isLock);
  // At least, not equal: coins gained during the fight do not fail the test.
  EXPECT_GE(user.coin, afterTicket) << "the battle took nothing but the ticket";
  EXPECT_EQ(backend.NullSound().Music(), "stage1_sudden01");
  EXPECT_EQ(Row(2).State(), rusket::ListItemField::BUTTON_STATE::TICKET);
  EXPECT_TRUE(BeltMoving());
}

TEST_F(BossBattleTest, ClosingBeforeTheStartCostsNothing) {
  // Exactly one ticket's worth, so a charge made on entering would leave nothing.
  PlayOpen(1, {kHero, 0, 250000});
  Press(Row(2));
  Press(Battle().btn_close);
  Step();
  EXPECT_FALSE(BattleShown());
  EXPECT_EQ(user.coin, 250000);
  EXPECT_EQ(Row(2).State(), rusket::ListItemField::BUTTON_STATE::TICKET);
  EXPECT_EQ(GameManagerKeys::status, GameManagerKeys::STATUS::NORMAL);
  EXPECT_TRUE(BeltMoving());
}

TEST_F(BossBattleTest, GivingUpMidFightAsksWhileTheClockRunsAndThenLoses) {
  PlayOpen(1, {kHero, 0, kRich});
  StartBattle(2);
  Hit();
  Press(Battle().btn_close);  // the close button gives up too
  Step();
  EXPECT_EQ(NoticeKey(), "Game_Boss_Popup_GiveUp");
  // The clock is read with the question already open, so the drop below can only come from time
  // passing behind it.
  const float before = Battle().remainTime;
  Seconds(1.f);
  EXPECT_LT(Battle().remainTime, before) << "the fight goes on while the question is open";
  Hit();
  EXPECT_TRUE(Battle().isBattle);

  // The answer is called directly instead of through a button, and the notice is closed
  // afterwards. Refusing must also clear isGiveUpPopup, and the next press of the close button
  // asks again.
  Notice().noticeInfo->NoFunction();
  Notice().Close();
  EXPECT_FALSE(Battle().isGiveUpPopup);
  EXPECT_TRUE(Battle().isBattle);

  Press(Battle().btn_close);
  Step();
  Notice().noticeInfo->YesFunction();
  Notice().Close();
  EXPECT_FALSE(Battle().isBattle);
  EXPECT_FALSE(Battle().isSuccess);
  SettleResult();
  EXPECT_FALSE(BattleShown());
  EXPECT_FALSE(Record(2).isClear);
}

TEST_F(BossBattleTest, TheGiveUpQuestionClosesItselfWhenTheTimeRunsOut) {
  PlayOpen(1, {kHero, 0, kRich});
  StartBattle(2);
  // Leaves about one second, so the question is open when the 1.5 seconds below run the clock out.
  Seconds(29.f);
  Press(Battle().btn_close);
  Step();
  EXPECT_TRUE(Notice().isActive());
  Seconds(1.5f);
  EXPECT_FALSE(Notice().isActive()) << "the fight ended by time";
  EXPECT_FALSE(Battle().isGiveUpPopup);
  SettleResult();
  EXPECT_FALSE(BattleShown());
}

TEST_F(BossBattleTest, TheBackKeyLeavesTheBattleOpen) {
  PlayOpen(1, {kHero, 0, kRich});
  StartBattle(2);
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
  // The fight has only just started, so neither the clock nor a hit could end it within these two
  // frames.
  Step(2);
  EXPECT_TRUE(BattleShown());
  EXPECT_TRUE(Battle().isBattle);
}

}  // namespace
