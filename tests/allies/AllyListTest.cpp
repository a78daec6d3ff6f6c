// The ally list on the real game scene: hiring and levelling against the coin balance, the
// hold-to-repeat, the top level, curing with rubies, buying back, waking, unlocking, and the
// payout and illness timers with time spent away.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AllyFixture.h"
#include "core/Format.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "keys/CharControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "shell/BotUI.h"

namespace alliestest {
namespace {

using STATE = ListItemAlly::BUTTON_STATE;

// One starting balance and whether it pays for ally 1's first level, which costs 30.
struct HireCase {
  std::int64_t coins;
  bool hired;
};

class AllyHireTest : public AllyListTest, public ::testing::WithParamInterface<HireCase> {};

// The click is made in both cases, even where the button is off, so the row's own handler has to
// refuse 29 coins.
TEST_P(AllyHireTest, AHireNeedsTheWholePriceAndLeavesThePayoutTimerAsItWas) {
  const HireCase c = GetParam();
  Start(c.coins);
  ListItemAlly& row = Row(1);
  EXPECT_EQ(row.State(), STATE::HIRE);
  EXPECT_EQ(row.ButtonEnabled(), c.hired);
  EXPECT_EQ(Text(row.lb_levelUpCost), "30");
  // Read before the click and compared after exactly one frame, so a hire that restarted the timer
  // would show up below.
  const float timer = AllyRecord(1).remainTime;
  row.ClickLevelup();
  Step();
  // A refused hire leaves level 0 and all 29 coins; a paid one takes the full 30 and leaves 0.
  EXPECT_EQ(AllyRecord(1).level, c.hired ? 1 : 0);
  EXPECT_EQ(user.coin, c.hired ? 0 : c.coins);
  if (c.hired) {
    EXPECT_EQ(row.State(), STATE::LEVEL_UP);
    EXPECT_TRUE(AllyRecord(1).GetLive());
    // The tolerance of 0.001 is far smaller than a frame of about 0.0167 seconds, so a timer that
    // stood still fails here as well.
    EXPECT_NEAR(AllyRecord(1).remainTime, timer - 1.f / 60.f, 1e-3f) << "the timer runs on from before";
    // Level 1 pays 2 coins every 3 seconds, and the cost label has already moved on from 30 to the
    // price of level 2.
    EXPECT_EQ(Text(row.lb_coinPower), "2 (3s)");
    EXPECT_EQ(Text(row.lb_levelUpCost), "32");
  }
}

// The two balances sit on either side of the price, so a comparison that is off by one fails one
// of them.
INSTANTIATE_TEST_SUITE_P(ExactlyAndOneShort, AllyHireTest,
                         ::testing::Values(HireCase{30, true}, HireCase{29, false}));

// The 77 coins pay for two levels (32 + 35 = 67) and leave 10, too few for the third at 38.
TEST_F(AllyListTest, HoldingTheButtonRepeatsUntilTheCoinsRunOut) {
  // Level 1 to 2 costs 32, 2 to 3 costs 35, 3 to 4 costs 38.
  Start(32 + 35 + 10, 0, 1, AtLevel(1));
  ListItemAlly& row = Row(1);
  // No release is ever sent, so the end of the hold must come from the refused purchase.
  row.ClickLevelupPress(true);
  // This stops short of the half second before the first repeat. The next wait brings the hold to
  // 1.9 seconds in all, time enough for both paid levels and the refused third.
  Seconds(0.4f);
  EXPECT_EQ(AllyRecord(1).level, 1) << "the first repeat waits half a second";
  Seconds(1.5f);
  EXPECT_EQ(AllyRecord(1).level, 3);
  EXPECT_EQ(user.coin, 10);
  EXPECT_FALSE(row.isLevelUpHold()) << "let go once the coins ran out";
  EXPECT_FALSE(row.ButtonEnabled());
}

// The balance is far above the costs seen in these tests, so the level alone can be what turns the
// purchase down.
TEST_F(AllyListTest, AtTheTopLevelTheButtonIsOffAndTheCostHidden) {
  Start(1'000'000, 0, 1, AtLevel(30));
  ListItemAlly& row = Row(1);
  EXPECT_EQ(row.State(), STATE::LEVEL_MAX);
  EXPECT_FALSE(row.ButtonEnabled());
  EXPECT_FALSE(row.goCost->ActiveSelf());
  EXPECT_TRUE(row.goDetail->ActiveSelf());
  // Calling the handler directly passes by the disabled button; the row must still neither raise
  // the level nor take coins.
  row.ClickLevelup();
  EXPECT_EQ(AllyRecord(1).level, 30);
  EXPECT_EQ(user.coin, 1'000'000);
}

// The price is the time divided by 600 seconds, rounded up and capped. 600 gives 1 and 601 already
// gives 2, while 40000 would give 67 and is held at 50.
TEST(AllyPrices, CureCostsARubyPerStartedTenMinutesUpToFifty) {
  struct Case {
    float seconds;
    int rubies;
  };
  for (const Case c : {Case{1, 1}, Case{600, 1}, Case{601, 2}, Case{1200, 2}, Case{40000, 50}})
    EXPECT_EQ(ListItemAlly::CurePrice(c.seconds), c.rubies) << c.seconds;
}

// The three levels cost 97 together; a tenth is 9.7, and the fraction is dropped to give 9. An
// ally at level 0 has cost nothing, so its price is 0.
TEST_F(AllyListTest, BuyingBackCostsATenthOfWhatTheLevelsCost) {
  // Ally 1's first three levels cost 30, 32 and 35.
  user.LoadAll();
  // The price needs the record alone, so it is checked before any scene exists. Start loads the
  // records again, and later checks look the ally up anew.
  Ally& a = AllyRecord(1);
  a.SetData(1, 3);
  EXPECT_EQ(ListItemAlly::BuyBackPrice(a), 9);
  a.SetData(1, 0);
  EXPECT_EQ(ListItemAlly::BuyBackPrice(a), 0);

  // Nine coins are exactly the price, so the purchase must bring the balance to 0.
  Start(9, 0, 1, [](Ally& away) {
    AtLevel(3)(away);
    away.isSpace = true;
  });
  ListItemAlly& row = Row(1);
  EXPECT_EQ(row.State(), STATE::SPACE);
  EXPECT_EQ(Text(row.lb_levelUpCost), "9");
  std::vector<int> back;
  // An ally leaving is noted as a negative id and one returning as a positive id. The list {1}
  // therefore proves a single event, for ally 1, that says it came back.
  EventManager::AddListener(rusket::CharControllerKeys::EVENT::SPACE, &scene,
                            [&](int id, bool away) { back.push_back(away ? -id : id); });
  // The same handler hires, levels, buys back, cures and wakes; the row's state decides which of
  // these a click does.
  row.ClickLevelup();
  EXPECT_EQ(user.coin, 0);
  EXPECT_FALSE(AllyRecord(1).isSpace);
  EXPECT_EQ(back, std::vector<int>{1});
  EXPECT_EQ(row.State(), STATE::LEVEL_UP);
}

// Eight coins are one short of the price of 9. Unlike a hire that cannot be paid, this click
// answers with a notice.
TEST_F(AllyListTest, BuyingBackWithoutTheCoinsSaysSoAndChangesNothing) {
  Start(8, 0, 1, [](Ally& away) {
    AtLevel(3)(away);
    away.isSpace = true;
  });
  Row(1).ClickLevelup();
  EXPECT_TRUE(Notice().isActive());
  EXPECT_EQ(NoticeKey(), "Game_WantCoin");
  EXPECT_EQ(Notice().type(), rusket::NoticeType::Confirm);
  EXPECT_TRUE(AllyRecord(1).isSpace);
  EXPECT_EQ(user.coin, 8);
}

// The price follows from the 1200 seconds of illness: two started blocks of ten minutes, so two
// rubies.
TEST_F(AllyListTest, ACureAsksFirstAndIsPaidInRubies) {
  const auto ill = [](Ally& a) {
    AtLevel(20)(a);
    a.isPoison = true;
    a.poisonTime = 1200;
  };
  // The player holds no coins at all, so a cure that succeeds cannot have been paid with them.
  Start(0, 1, 1, ill);
  ListItemAlly& row = Row(1);
  EXPECT_EQ(row.State(), STATE::POISON);
  EXPECT_EQ(row.icon_cost->SpriteName(), "icon_ruby");
  EXPECT_EQ(Text(row.lb_poisonTime), "00:20:00");
  row.ClickLevelup();
  EXPECT_EQ(NoticeKey(), "Game_WantRuby") << "two rubies needed, one held";
  // The first notice is closed before the second click, so the key read next belongs to a newly
  // opened one.
  Notice().Close();

  // Five rubies less the price of two must leave 3 once the question is answered with yes.
  user.ruby = 5;
  std::vector<int> cured;
  EventManager::AddListener(rusket::CharControllerKeys::EVENT::POISON, &scene,
                            [&](int id, bool on) { cured.push_back(on ? -id : id); });
  row.ClickLevelup();
  EXPECT_EQ(NoticeKey(), "Game_TryMedicine");
  EXPECT_EQ(Notice().type(), rusket::NoticeType::YesOrNo);
  EXPECT_TRUE(AllyRecord(1).isPoison) << "nothing before the answer";
  // The answer is given by calling the notice's own callback rather than by a tap. Payment and
  // cure both happen inside it, so they can be checked without stepping a frame.
  Notice().noticeInfo->YesFunction();
  EXPECT_EQ(user.ruby, 3);
  EXPECT_FALSE(AllyRecord(1).isPoison);
  EXPECT_EQ(cured, std::vector<int>{1});
  EXPECT_EQ(row.State(), STATE::LEVEL_UP);
}

// The 600 seconds of illness outlast the ten seconds played below, so the ally is ill for the
// whole wait.
TEST_F(AllyListTest, AnIllAllyEarnsNothingAndCannotFallAsleep) {
  Start(0, 0, 1, [](Ally& a) {
    AtLevel(5)(a);
    a.isPoison = true;
    a.poisonTime = 600;
  });
  // The list is told directly to put ally 1 to sleep; the row must go on showing the illness.
  EventManager::Broadcast(rusket::AllyListController::EVENT::SLEEP, 1, true);
  EXPECT_EQ(Row(1).State(), STATE::POISON);
  // The balance starts at 0, so even one payout in this time would be seen.
  Seconds(10);
  EXPECT_EQ(user.coin, 0);
}

TEST_F(AllyListTest, ASleepingAllyKeepsPayingAndItsButtonWakesIt) {
  // Level 1: 2 coins every 3 seconds.
  Start(1000, 0, 1, [](Ally& a) {
    // AtLevel also marks the ally as hired; the sleep flag is then laid over an ally that would
    // otherwise be earning.
    AtLevel(1)(a);
    a.isSleep = true;
  });
  ListItemAlly& row = Row(1);
  EXPECT_EQ(row.State(), STATE::SLEEP);
  EXPECT_EQ(Text(row.lb_levelUpCost), "0");
  // Longer than one interval of 3 seconds and shorter than two, so exactly one payout of 2 coins
  // is due.
  Seconds(3.7f);
  EXPECT_EQ(user.coin, 1002);
  // With 1002 coins the next level at 32 could be paid, so an unchanged balance shows that the
  // click took the waking path and not the levelling one.
  row.ClickLevelup();
  EXPECT_FALSE(AllyRecord(1).isSleep);
  EXPECT_EQ(AllyRecord(1).level, 1) << "waking is free and levels nothing";
  EXPECT_EQ(user.coin, 1002);
  EXPECT_EQ(row.State(), STATE::LEVEL_UP);
}

// Two allies are compared: ally 1 is ill with 1805 seconds left, and ally 2 is healthy with a
// payout timer running.
TEST_F(AllyListTest, TimeAwayShortensIllnessAndLeavesThePayoutTimer) {
  Start(0, 0, 1, [](Ally& a) {
    AtLevel(30)(a);
    a.isPoison = true;
    a.poisonTime = 1805;
  });
  Ally& other = AllyRecord(2);
  AtLevel(1)(other);
  // Ally 2 is changed after the scene was built, so its row has to be bound to the record again.
  list->Refresh();
  // No frame is stepped between this reading and the comparison, which is why the two values may
  // be compared for exact equality.
  const float payout = other.remainTime;
  EventManager::Broadcast(rusket::GameManagerKeys::EVENT::RECOMING_TIME, 1800);
  // 1805 less 1800 leaves 5 seconds; the tolerance covers the frames that Start has already
  // stepped.
  EXPECT_NEAR(AllyRecord(1).poisonTime, 5.f, 0.1f);
  EXPECT_EQ(other.remainTime, payout) << "the welcome-back reward pays for the time away";

  // This takes more time than the illness has left. The event alone does not end it: the flag
  // stays up until the next frame, which clears it and sets the time to exactly 0.
  EventManager::Broadcast(rusket::GameManagerKeys::EVENT::RECOMING_TIME, 1800);
  EXPECT_TRUE(AllyRecord(1).isPoison);
  Step();
  EXPECT_FALSE(AllyRecord(1).isPoison) << "ends on the next frame";
  EXPECT_EQ(AllyRecord(1).poisonTime, 0.f);
}

// A hundred million coins rule out the price as the reason why ally 11 cannot be hired.
TEST_F(AllyListTest, OnlyTheBossOfFieldsTwoToSixUnlocksAnAlly) {
  Start(100'000'000);
  EXPECT_EQ(Row(11).State(), STATE::LOCK);
  EXPECT_FALSE(Row(11).ButtonEnabled());
  EXPECT_EQ(Text(Row(11).lb_lockText), "Beat the boss of field 2 to meet this ally.");
  // Fields 1 and 7 lie just outside the range on either side; neither may unlock one of the allies
  // 11 to 15.
  for (int field : {1, 7}) EventManager::Broadcast(rusket::AllyListController::EVENT::UNLOCK, field);
  for (int id = 11; id <= 15; ++id) EXPECT_TRUE(AllyRecord(id).isLock) << id;
  // Field 2 opens ally 11 and no more than that; ally 12 stays locked.
  EventManager::Broadcast(rusket::AllyListController::EVENT::UNLOCK, 2);
  EXPECT_FALSE(AllyRecord(11).isLock);
  EXPECT_TRUE(AllyRecord(12).isLock);
  // The state changes during the broadcast, while the button is checked only after one more frame.
  EXPECT_EQ(Row(11).State(), STATE::HIRE);
  Step();
  EXPECT_TRUE(Row(11).ButtonEnabled());
}

// Ally 7 has a single digit, which shows the different padding: two digits in the object's name,
// three in the sprite's name and none in the text key.
TEST_F(AllyListTest, RowsNameTheirAllyAndShowItsPicture) {
  Start(0, 0, 7, AtLevel(4));
  ListItemAlly& row = Row(7);
  EXPECT_EQ(row.GetGameObject().Name(), "ListItemAlly07");
  EXPECT_EQ(row.icon->SpriteName(), "pic_staff007");
  EXPECT_EQ(Text(row.lb_level), "Lv.4");
  EXPECT_EQ(row.lb_name->Key(), "Name_Ally7");
  // Only the sign is checked, so the test does not depend on the amount in the table.
  EXPECT_EQ(Text(row.lb_levelUpPower).front(), '+');
}

// Opening the tab binds every row again: a row shows what its record holds now, however the record
// changed while the row was not told, and a language chosen meanwhile.
struct ChangeCase {
  // Also becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* what;
  // Edits the record without telling the row.
  std::function<void(Ally&)> change;
  // Gets the record as well, so expected texts can be worked out from it rather than written down.
  std::function<void(const ListItemAlly&, const Ally&)> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ChangeCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class AllyReopenTest : public AllyListTest, public ::testing::WithParamInterface<ChangeCase> {};

// The row is first bound and drawn at level 4. The change then goes to the record with no event,
// so Refresh is what has to bring it to the row.
TEST_P(AllyReopenTest, ARowShowsItsRecordAsItIsWhenTheTabOpens) {
  Start(0, 0, 1, AtLevel(4));
  Step();
  const ChangeCase& c = GetParam();
  c.change(AllyRecord(1));
  list->Refresh();
  Step();
  c.check(Row(1), AllyRecord(1));
}

INSTANTIATE_TEST_SUITE_P(
    RecordChanges, AllyReopenTest,
    ::testing::Values(ChangeCase{"level", [](Ally& a) { a.SetData(a.ID, 12); },
                                 [](const ListItemAlly& row, const Ally& a) {
                                   EXPECT_EQ(row.lb_level->PlainText(), "Lv.12");
                                   EXPECT_EQ(row.lb_levelUpCost->PlainText(),
                                             rusket::Format("{0:#,##0}", a.levelUpCost()));
                                   // Finding the text at position 0 means that the label starts
                                   // with it; the interval after the bracket is left unchecked.
                                   EXPECT_EQ(row.lb_coinPower->PlainText().rfind(
                                                 rusket::Format("{0:#,##0} (", a.coinPower()), 0),
                                             0u);
                                   // The power label shows the gain of the next level, so the
                                   // expected value is the power at level 13 less that at level
                                   // 12. A failed assertion here leaves only this lambda.
                                   const auto next = a.GetData(13);
                                   ASSERT_TRUE(next);
                                   EXPECT_EQ(row.lb_levelUpPower->PlainText(),
                                             rusket::Format("+{0:#,##0}", next->coinPower - a.coinPower()));
                                 }},
                      ChangeCase{"illness",
                                 [](Ally& a) {
                                   a.isPoison = true;
                                   // 1805 seconds are just over three blocks of ten minutes, so
                                   // the cure costs a fourth ruby.
                                   a.poisonTime = 1805;
                                 },
                                 [](const ListItemAlly& row, const Ally&) {
                                   EXPECT_EQ(row.lb_levelUpCost->PlainText(), "4");
                                   EXPECT_EQ(row.icon_cost->SpriteName(), "icon_ruby");
                                 }},
                      ChangeCase{"language",
                                 [](Ally&) { rk::Localization::Shared().SetLanguage("Japanese"); },
                                 [](const ListItemAlly& row, const Ally&) {
                                   // The Japanese unit for seconds replaces the "s" of the English
                                   // text. The language is shared by all tests, and the fixture's
                                   // constructor sets it back to English for the next one.
                                   EXPECT_NE(row.lb_coinPower->PlainText().find("秒"), std::string::npos)
                                       << row.lb_coinPower->PlainText();
                                 }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.what); });

// A finger drags the list anywhere on a row, as in the skill list: the rows of allies further
// down come into view.
TEST_F(AllyListTest, DraggingARowScrollsTheList) {
  // Start runs the edit after loading and before saving, so the flag set here cannot be
  // overwritten by the load.
  Start(0, 0, 1, [](Ally&) { rusket::UserData::Instance().isIntro = true; });  // a returning player: no intro
  // The rows must be active in the hierarchy before they can take a touch, so the tab is opened
  // first.
  engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(rusket::BotUI::TAB_LIST::ALLY);
  Step(2);
  rk::GameObject& row = Row(1).GetGameObject();
  ASSERT_TRUE(row.ActiveInHierarchy());
  const float before = row.Position().y;
  const glm::vec3 at = row.Position() + glm::vec3{-200.f, 0.f, 0.f};  // the row's name, off its button
  // Pointer events carry screen coordinates, so the world point is converted through the camera.
  // It is measured from the starting point and not from the row, which moves during the drag. Each
  // event gets a frame of its own.
  const auto touch = [&](rk::InputEvent::Type type, float dy) {
    const glm::vec3 s = engine.MainCamera().WorldToScreen({at.x, at.y + dy, 0.f});
    backend.Push(rk::InputEvent::Pointer(type, {s.x, s.y}));
    Step();
  };
  touch(rk::InputEvent::Type::PointerDown, 0.f);
  // Ten moves of 20 units add up to the 200 at which the finger is lifted.
  for (int i = 1; i <= 10; ++i) touch(rk::InputEvent::Type::PointerMove, 20.f * static_cast<float>(i));
  touch(rk::InputEvent::Type::PointerUp, 200.f);
  // Half a second for the list to settle, so the check sees where the rows come to rest.
  Step(30);
  EXPECT_GT(row.Position().y, before + 100.f) << "the rows moved up with the finger";
}

}  // namespace
}  // namespace alliestest
