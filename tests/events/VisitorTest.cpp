// The visitors and pick-ups in the real game scene: what each does on the stage and what a catch
// pays.

#include <gtest/gtest.h>

#include "EventSceneFixture.h"
#include "allies/ListItemAlly.h"
#include "engine/ui/Button.h"
#include "events/ItemEventBus.h"
#include "events/ItemEventRich.h"
#include "events/ItemEventSpaceShip.h"
#include "events/ItemEventThief.h"
#include "keys/AllyListControllerKeys.h"
#include "keys/BuffKeys.h"
#include "keys/CharControllerKeys.h"
#include "keys/ComboControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "play/TargetController.h"
#include "state/Skill.h"

namespace {

using namespace eventtest;

// ---- the thief

struct ThiefCase {
  // Becomes the suffix of the test's name, so it has to be unique and made of letters and digits.
  const char* name;
  std::int64_t coins;
  // Goes into equipCostumeID. The cases use -1 for a player without a special costume and 3 for
  // the one that catches the thief.
  int costume;
  // Puts a running POLICE buff into the buff list before the thief comes.
  bool police;
  std::int64_t afterFirstTheft;  // the player's coins once the first theft has happened
  // He is caught without a tap, before he takes anything.
  bool autoCaught;
};

class ThiefTest : public EventSceneTest, public ::testing::WithParamInterface<ThiefCase> {};

// Both ways of catching him end in the same payout check. A thief caught by the police pays the
// amount he came with, a tapped one that amount plus his loot, and carried holds whichever
// applies.
TEST_P(ThiefTest, TakesOnePercentFiveTimesASecondAndACatchPaysItAllBack) {
  const ThiefCase& c = GetParam();
  Begin({.coin = c.coins});
  user.equipCostumeID = c.costume;
  // Leaves the case's own buff as the only one that could affect the outcome.
  user.buffList.clear();
  if (c.police) {
    rusket::Skill guard;
    guard.ID = static_cast<int>(rusket::BuffKeys::KIND::POLICE);
    // Ten minutes, far longer than the test, so the buff cannot run out before he comes.
    guard.skilltime(600.f);
    user.buffList.push_back(std::make_unique<rusket::Skill>(guard));
  }
  // What he carries on arrival, at least 100: a coin power of 3 gives 300, a power of 0 still 100.
  // This is why catching him pays even when the player had no coins.
  const int base = std::max(user.coinPower() * 100, 100);
  Make(KIND::THIEF);
  auto& thief = Item<rusket::ItemEventThief>(KIND::THIEF);
  Seconds(1.25f);  // he is in ("Start" at 1 s) and has begun stealing (1.2 s)
  int carried = base;
  if (c.autoCaught) {
    EXPECT_EQ(caught, std::vector<KIND>{KIND::THIEF});
    EXPECT_EQ(Shown(KIND::THIEF), nullptr);
  } else {
    ASSERT_TRUE(thief.isSteal);
    // Thefts are 0.2 s apart and the first falls at 1.2 s, so at 1.25 s exactly one has happened.
    EXPECT_EQ(user.coin, c.afterFirstTheft);
    Seconds(2.f);
    EXPECT_EQ(thief.totalGold, base + (c.coins - user.coin)) << "he carries exactly what he took";
    // Read before the tap, while he is still on stage and his sum is final but for the tap itself.
    carried = thief.totalGold;
    Tap(KIND::THIEF);
  }
  DismissNews();  // the thief's page holds the game, and his payback, while it shows
  // Taken after the page is closed and before the reward lands, so the difference is the payout
  // alone; the fixture has switched the targets off, whose coins would be mixed in.
  const std::int64_t beforePay = user.coin;
  Seconds(3.f);  // the reward flies to the counter
  EXPECT_EQ(user.coin, beforePay + carried);
  EXPECT_EQ(user.statistics.TotalThief, 1);
  EXPECT_TRUE(HasAlbum(rusket::AlbumBase::KIND::THIEF));
  EXPECT_TRUE(Mission(rusket::ACHIEVEMENT_KIND::EVENT_THIEF_1).isComplete);
  EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
}

// The values of afterFirstTheft show the rule: 1 % of 500 is 5, leaving 495. 1 % of 50 would be
// half a coin, but one is taken, leaving 49. A single coin goes to 0, and 0 stays 0. Of twenty
// million, 1 % would be 200,000, yet the theft stops at 100,000. The police cases keep their 500.
INSTANTIATE_TEST_SUITE_P(Coins, ThiefTest,
                         ::testing::Values(ThiefCase{"NoCoins", 0, -1, false, 0, false},
                                           ThiefCase{"OneCoin", 1, -1, false, 0, false},
                                           ThiefCase{"FiveHundred", 500, -1, false, 495, false},
                                           ThiefCase{"Fifty", 50, -1, false, 49, false},
                                           ThiefCase{"TwentyMillion", 20'000'000, -1, false,
                                                     20'000'000 - 100'000, false},
                                           ThiefCase{"PoliceBuff", 500, -1, true, 500, true},
                                           ThiefCase{"PoliceCostume", 500, 3, false, 500, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class VisitorTest : public EventSceneTest {};

TEST_F(VisitorTest, AThiefLetGoLeavesWithTheCoinsAndPaysNothing) {
  Begin({.coin = 1000});
  Make(KIND::THIEF);
  Seconds(8.f);
  // One REMOVE and no CATCH: leaving and being caught are separate ways to end, and only the
  // second pays and counts.
  EXPECT_EQ(removed, std::vector<KIND>{KIND::THIEF});
  EXPECT_TRUE(caught.empty());
  // The bound is 820 coins. Each theft takes 1 % of what is left, so the takings shrink from 10
  // downwards, and twenty thefts of 9 are a cautious minimum.
  EXPECT_LT(user.coin, 1000 - 20 * 9) << "some 25 thefts of about 1 %";
  EXPECT_EQ(user.statistics.TotalThief, 0);
  EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
}

TEST_F(VisitorTest, ANewsPageReadWhileAThiefIsAboutLeavesHimTheStageUntilHeGoes) {
  Begin({.coin = 1000});
  Make(KIND::THIEF);
  // He is still coming in, as he starts at 1 s, so the page interrupts his entrance.
  Seconds(0.5f);
  EventManager::Broadcast(rusket::GameManagerKeys::EVENT::ALBUM_NEW_GET, rusket::AlbumBase::KIND::COMBO100);
  Step();
  ASSERT_NE(engine.Find("//PopupAlbumNews"), nullptr);
  DismissNews();
  ASSERT_NE(Shown(KIND::THIEF), nullptr);
  // Closing the page must not set the status to NORMAL on its own, or the scheduler could place
  // another event beside him.
  EXPECT_EQ(EventController::status, EventController::STATUS::EVENT) << "no second event while he is here";
  Seconds(10.f);
  EXPECT_EQ(Shown(KIND::THIEF), nullptr);
  EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
}

// ---- the spaceship

class SpaceShipTest : public EventSceneTest {
 protected:
  // A bare object standing for ally 2, enough for the ship to aim at and take.
  rk::GameObject* character = nullptr;
  // Both lists keep the calls in order as ally number and on or off, so a test can tell a rescue,
  // on then off, from a loss, on alone.
  std::vector<std::pair<int, bool>> away;     // CharController SPACE
  std::vector<std::pair<int, bool>> rowAway;  // AllyListController SPACE

  /// Stands ally 2 on the field, as the characters' controller would.
  void StandAlly() {
    // Ally numbers start at 1 and the list at 0, so ally 2 is entry 1. Call this after Begin and
    // before Make, because the ship looks for its passenger as soon as it is placed.
    rusket::Ally& ally = *user.allyList[1];
    ally.level = 1;
    ally.isLive = true;
    character = &scene.AddChild("CharAlly02");
    character->SetPosition({-100.f, 140.f, 0.f});
    // The ship passes a pointer to its own list, and listeners append to it during the broadcast.
    // The hero is offered under number 0 to show that he is passed over.
    EventManager::AddListener(rusket::ItemEventSpaceShipKeys::EVENT::FIND_CHARACTERS, &scene,
                              [this](std::vector<rusket::FieldCharacter>* list) {
                                list->push_back({0, &scene});  // the hero is never taken
                                list->push_back({2, character});
                              });
    EventManager::AddListener(rusket::CharControllerKeys::EVENT::SPACE, &scene, [this](int id, bool on) {
      away.emplace_back(id, on);
      // Stores the flag as well as logging the call, so that the tests can read the ally's state
      // afterwards.
      user.allyList[static_cast<std::size_t>(id - 1)]->isSpace = on;
    });
    EventManager::AddListener(rusket::AllyListControllerKeys::EVENT::SPACE, &scene,
                              [this](int id, bool on) { rowAway.emplace_back(id, on); });
  }
};

TEST_F(SpaceShipTest, WithNoLiveAllyOnTheFieldItLeavesAtOnceWithoutAReward) {
  Begin({.coin = 10});
  Make(KIND::SPACE_SHIP);
  // No frame has passed since Make: finding nobody, the ship reports its removal within the
  // broadcast, and the stage is free when Make returns.
  EXPECT_EQ(removed, std::vector<KIND>{KIND::SPACE_SHIP});
  EXPECT_EQ(Shown(KIND::SPACE_SHIP), nullptr);
  EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
  // Compared with each other and not with a number: what matters is that the stage is not left
  // dark.
  EXPECT_EQ(darkened, lightened);
  // Long enough for a reward to reach the counter, had one been sent.
  Seconds(3.f);
  EXPECT_EQ(user.coin, 10);
  EXPECT_GE(controller->coolTimeSpace, 3600.f) << "the hour starts again all the same";
}

TEST_F(SpaceShipTest, LetGoItCarriesTheAllyOffAndTheAlbumRecordsIt) {
  Begin({.coin = 10});
  StandAlly();
  Make(KIND::SPACE_SHIP);
  Seconds(3.1f);  // three legs of flight
  // The beam has just begun, and the ally counts as away from here, well before the ship is gone.
  EXPECT_EQ(away, (std::vector<std::pair<int, bool>>{{2, true}}));
  Seconds(4.f);  // the beam and the flight back
  EXPECT_EQ(removed, std::vector<KIND>{KIND::SPACE_SHIP});
  // The ally's row is told only once he is really lost; a rescue during the beam leaves this list
  // empty.
  EXPECT_EQ(rowAway, (std::vector<std::pair<int, bool>>{{2, true}}));
  // The album page goes by the ally's number: SPACE2 for ally 2, SPACE4 for ally 4.
  EXPECT_TRUE(HasAlbum(rusket::AlbumBase::KIND::SPACE2));
  EXPECT_EQ(user.coin, 10);
  EXPECT_EQ(darkened, 1);
  EXPECT_EQ(lightened, 1);
}

TEST_F(SpaceShipTest, ATapOnTheApproachPaysAndLeavesTheAllyAlone) {
  Begin({.coin = 10});
  StandAlly();
  Make(KIND::SPACE_SHIP);
  // Halfway through the three seconds of approach, so the beam has not started and there is nobody
  // to bring back.
  Seconds(1.5f);
  Tap(KIND::SPACE_SHIP);
  EXPECT_EQ(caught, std::vector<KIND>{KIND::SPACE_SHIP});
  EXPECT_TRUE(away.empty());
  Seconds(4.f);
  // A thousand times the coin power, but no less than 1000: a power of 5 pays 5000 and a power of
  // 0 still 1000, on top of the 10 coins at the start.
  EXPECT_EQ(user.coin, 10 + std::max(1000, user.coinPower() * 1000));
  EXPECT_TRUE(removed.empty()) << "a caught ship does not also leave";
  EXPECT_EQ(darkened, 1);
  EXPECT_EQ(lightened, 1);
}

TEST_F(SpaceShipTest, ATapDuringTheBeamBringsTheAllyBack) {
  Begin({.coin = 10});
  StandAlly();
  Make(KIND::SPACE_SHIP);
  // One second into the beam, with the ally already marked as away; the assertion below makes sure
  // the tap comes as a rescue.
  Seconds(4.f);
  ASSERT_TRUE(user.allyList[1]->isSpace);
  Tap(KIND::SPACE_SHIP);
  // The same ally is sent back with off. The reward is the same as for a tap on the approach, and
  // neither row nor album hears of the trip.
  EXPECT_EQ(away, (std::vector<std::pair<int, bool>>{{2, true}, {2, false}}));
  EXPECT_FALSE(user.allyList[1]->isSpace);
  Seconds(4.f);
  EXPECT_EQ(user.coin, 10 + std::max(1000, user.coinPower() * 1000));
  EXPECT_TRUE(rowAway.empty());
  EXPECT_FALSE(HasAlbum(rusket::AlbumBase::KIND::SPACE2));
}

// ---- the bus and the rich man

TEST_F(VisitorTest, AnUntappedBusLeavesThreeSecondsAfterItCameAndStillEndsTheLuckyMode) {
  // START marks the beginning of the lucky mode and END its close. Without a tap there is no
  // START, but END is still sent, so listeners must accept an END on its own.
  Begin();
  std::vector<std::string> bus;
  EventManager::AddListener(ItemEvent::EVENT::START, &scene, [&bus](KIND) { bus.push_back("start"); });
  EventManager::AddListener(ItemEvent::EVENT::END, &scene, [&bus](KIND) { bus.push_back("end"); });
  Make(KIND::BUS);
  // The two waits close in on the three-second mark from both sides, 2.9 s and then 3.1 s.
  Seconds(2.9f);
  EXPECT_TRUE(bus.empty());
  Seconds(0.2f);
  EXPECT_EQ(bus, std::vector<std::string>{"end"});
  // The drive out takes 1.2 s, so the bus is gone at about 4.2 s and the check falls at 4.6 s.
  Seconds(1.5f);
  EXPECT_EQ(removed, std::vector<KIND>{KIND::BUS});
  EXPECT_EQ(darkened, 1);
  EXPECT_EQ(lightened, 1);
  EXPECT_EQ(user.statistics.TotalLuckyBus, 0);
}

TEST_F(VisitorTest, ATappedBusTurnsTheBeltLuckyForThreeSeconds) {
  Begin();
  auto* belt = engine.Find("//TargetController")->GetComponent<rusket::TargetController>();
  Make(KIND::BUS);
  Seconds(1.6f);  // it has stopped ("BusIn" at 1.5 s)
  Tap(KIND::BUS);
  EXPECT_TRUE(belt->isLuckyBus);
  // About 4.5 s after the bus came, later than an untapped one would have left: the three seconds
  // count from the tap.
  Seconds(2.9f);
  EXPECT_TRUE(belt->isLuckyBus);
  Seconds(0.2f);
  EXPECT_FALSE(belt->isLuckyBus);
  EXPECT_EQ(user.statistics.TotalLuckyBus, 1);
}

TEST_F(VisitorTest, TheBusDriversCostumeBringsASecondBusButNeverAThird) {
  Begin();
  // Set before Make, so that the costume is worn through the whole visit.
  user.equipCostumeID = 1;
  Make(KIND::BUS);
  Seconds(4.8f);  // gone (3 s and the 1.2 s drive out)
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(Shown(KIND::BUS), nullptr);
  // The second bus is there at 6.9 s, at most 2.7 s after the first one left at 4.2 s. It comes
  // from the game itself and not through Make, which marks its bus as the first by setting
  // isFirstBus.
  Seconds(2.1f);
  EXPECT_NE(Shown(KIND::BUS), nullptr);
  Seconds(4.8f);
  EXPECT_EQ(removed.size(), 2u);
  // Longer than the pause before the second bus, so a third would have come by now.
  Seconds(5.f);
  EXPECT_EQ(Shown(KIND::BUS), nullptr);
}

TEST_F(VisitorTest, TheRichMansCoinButtonPaysEveryPressForFiveSecondsAndHeLeavesOnce) {
  Begin({.coin = 0});
  std::vector<int> combos;
  EventManager::AddListener(rusket::ComboControllerKeys::EVENT::COMBO_SUCCESS, &scene,
                            [&combos] { combos.push_back(1); });
  Make(KIND::RICH);
  Seconds(1.3f);  // "ButtonON" at 1.2 s
  auto& rich = Item<rusket::ItemEventRich>(KIND::RICH);
  ASSERT_TRUE(rich.isChance);
  // The tap lands at about 2.3 s, inside the three seconds for which his button waits.
  Seconds(1.f);
  Tap(KIND::RICH);
  EXPECT_TRUE(Mission(rusket::ACHIEVEMENT_KIND::EVENT_RICH_1).isComplete);
  rk::Button* coin = rich.btn_buttonPos.Get();
  ASSERT_TRUE(coin->GetGameObject().ActiveInHierarchy());
  for (int i = 0; i < 12; ++i) {
    // Press and release are sent straight to the button, twelve pairs in about 1.2 s. The payout
    // of twelve times the coin power shows that a pair pays once.
    coin->OnPress(true, {});
    coin->OnPress(false, {});
    Seconds(0.1f);
  }
  // With the 1.2 s of presses this makes 4.9 s since the tap; the next wait passes the five-second
  // limit at 5.1 s.
  Seconds(3.7f);
  EXPECT_TRUE(coin->GetGameObject().ActiveInHierarchy()) << "not yet five seconds from the tap";
  Seconds(0.2f);
  EXPECT_FALSE(coin->GetGameObject().ActiveInHierarchy());
  Seconds(2.f);
  // A single entry shows that the end of the coin button and his own departure do not both report
  // him gone.
  EXPECT_EQ(removed, std::vector<KIND>{KIND::RICH});
  EXPECT_EQ(user.coin, 12 * user.coinPower());
  EXPECT_EQ(combos.size(), 12u);
  EXPECT_EQ(darkened, 1);
  EXPECT_EQ(lightened, 1);
  EXPECT_EQ(user.statistics.TotalRich, 1);
  EXPECT_TRUE(HasAlbum(rusket::AlbumBase::KIND::RICH));
}

TEST_F(VisitorTest, AnUntappedRichManLeavesThreeSecondsAfterHisButtonCameWithoutAnAlbumPage) {
  Begin();
  Make(KIND::RICH);
  // The button comes at 1.2 s and waits 3 s, so the chance ends at 4.2 s and this looks 0.1 s
  // later. He must still be on stage then, as Item reads his component.
  Seconds(1.2f + 3.1f);
  EXPECT_FALSE(Item<rusket::ItemEventRich>(KIND::RICH).isChance);
  Seconds(1.3f);
  EXPECT_EQ(removed, std::vector<KIND>{KIND::RICH});
  EXPECT_FALSE(HasAlbum(rusket::AlbumBase::KIND::RICH));
  EXPECT_EQ(user.statistics.TotalRich, 0);
}

// ---- the pick-ups

TEST_F(VisitorTest, AGiftBoxStartsOneOfTheFourTenSecondBuffs) {
  Begin();
  // A set, as the buff is drawn at random: it shows which kinds came up however often each did.
  // Were the four equally likely, 24 boxes would miss a given one about once in a thousand runs.
  std::set<int> kinds;
  EventManager::AddListener(rusket::BuffKeys::EVENT::BUFF_ON, &scene,
                            [&kinds](rusket::BuffKeys::KIND kind, rusket::Skill* skill) {
                              kinds.insert(static_cast<int>(kind));
                              EXPECT_EQ(skill->skilltime(), 10.f);
                              EXPECT_EQ(skill->ID, static_cast<int>(kind));
                            });
  for (int i = 0; i < 24; ++i) {
    Make(KIND::GIFT_BOX);
    // One frame is enough, as a box can be tapped while it is still coming in. The tap ends it and
    // clears the stage for the next.
    Step();
    Tap(KIND::GIFT_BOX);
  }
  // Equality checks both sides: all four kinds appear and no other buff does, such as the thief's
  // POLICE.
  EXPECT_EQ(kinds, (std::set<int>{2, 3, 4, 5}));
  EXPECT_EQ(user.statistics.TotalGiftBox, 24);
}

TEST_F(VisitorTest, ALottoTicketOpensTheLottoAndANewspaperTheVideoOffer) {
  Begin();
  std::vector<rusket::GameManagerKeys::POPUP_LIST> opened;
  EventManager::AddListener(rusket::GameManagerKeys::EVENT::POPUP_OPEN, &scene,
                            [&opened](rusket::GameManagerKeys::POPUP_LIST p) { opened.push_back(p); });
  Make(KIND::LOTTO);
  Step();
  Tap(KIND::LOTTO);  // a tap counts during the entrance too
  ASSERT_NE(engine.Find("//PopupLotto"), nullptr);
  // The lotto holds the stage and covers it while open, so it has to go before the newspaper is
  // placed and tapped.
  Click("//PopupLotto/btn_close");
  Make(KIND::NEWS_PAPER);
  Seconds(2.f);
  Tap(KIND::NEWS_PAPER);
  // The order counts: each tap opens one popup, the lotto's first.
  EXPECT_EQ(opened,
            (std::vector<rusket::GameManagerKeys::POPUP_LIST>{rusket::GameManagerKeys::POPUP_LIST::LOTTO,
                                                              rusket::GameManagerKeys::POPUP_LIST::VIDEO}));
  EXPECT_NE(engine.Find("//PopupVideo"), nullptr);
  EXPECT_EQ(user.statistics.TotalLotto, 1);
  EXPECT_EQ(user.statistics.TotalNewsPaper, 1);
}

TEST_F(VisitorTest, AnUncaughtTicketLeavesTenSecondsAfterItsEntranceAndOpensNothing) {
  Begin();
  Make(KIND::LOTTO);
  // 10.9 s in all, just before the end at 11 s; the next wait goes to 11.1 s.
  Seconds(1.f + 9.9f);  // the entrance takes 1 s
  EXPECT_NE(Shown(KIND::LOTTO), nullptr);
  Seconds(0.2f);
  EXPECT_EQ(Shown(KIND::LOTTO), nullptr);
  EXPECT_EQ(removed, std::vector<KIND>{KIND::LOTTO});
  EXPECT_EQ(engine.Find("//PopupLotto"), nullptr);
  EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
}

}  // namespace

namespace {

using namespace eventtest;

// The spaceship with the stage's own characters and ally rows, as the game puts them together.
TEST_F(EventSceneTest, TheSpaceshipTakesAnAllyOffTheFieldAndItsRowOffersTheBuyBack) {
  Begin({.coin = 10});
  // Entry 3 is ally 4, since ally numbers start at 1.
  rusket::Ally& ally = *user.allyList[3];  // ally 4
  ally.SetData(4, 3);
  ally.isLive = true;
  // Here the stage's own controller creates the character, and no test listener answers the ship
  // or sets isSpace as in StandAlly. The broadcasts between ship, characters and rows are thus
  // tested end to end.
  EventManager::Broadcast(rusket::CharControllerKeys::EVENT::HIRE, static_cast<rusket::CharAllyKeys::KIND>(4),
                          true);
  Seconds(2.f);
  rk::GameObject* character = engine.Find("//CharAlly04");
  ASSERT_NE(character, nullptr) << "the hired ally stands on the field";
  Make(KIND::SPACE_SHIP);
  // The same 3.1 s as with the bare object: the approach is over and the beam has begun.
  Seconds(3.1f);
  EXPECT_TRUE(ally.isSpace);
  EXPECT_FALSE(character->ActiveSelf()) << "beamed up";
  Seconds(4.f);
  EXPECT_EQ(removed, std::vector<KIND>{KIND::SPACE_SHIP});
  EXPECT_TRUE(HasAlbum(rusket::AlbumBase::KIND::SPACE4));
  rk::GameObject* row = engine.Find("//ListItemAlly04");
  ASSERT_NE(row, nullptr);
  // The row has turned to its SPACE state by the time the ship is removed, without the test
  // telling it.
  EXPECT_EQ(row->GetComponent<rusket::ListItemAlly>()->State(), rusket::ListItemAlly::BUTTON_STATE::SPACE);
  // Ally 4 is already away, so he must not be offered a second time. The removal is counted
  // without a frame in between, as on an empty field.
  Make(KIND::SPACE_SHIP);
  EXPECT_EQ(removed.size(), 2u) << "no one else on the field: the next ship leaves at once";
}

}  // namespace
