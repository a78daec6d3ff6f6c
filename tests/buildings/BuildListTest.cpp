// The building list on the real game scene: prices from the owned levels, the weighted draw and
// its edges, buying (new building, level-up, the top level, too few contracts), selling, and the
// cooldown clocks that run whether the tab is open or not.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "BuildFixture.h"

#include "buildings/PopupBuildGet.h"
#include "core/Defines.h"
#include "data/BalanceRecords.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "keys/GameManagerKeys.h"
#include "keys/TopUIKeys.h"
#include "play/TargetController.h"
#include "shell/GameManager.h"

namespace buildtest {
namespace {

using rusket::Defines;
using CSV = Defines::CSV;

// ---- prices

struct PriceCase {
  const char* what;
  std::vector<Owned> owned;
  int price;
};

class PriceTest : public BuildSceneTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceTest, TheNextPurchaseCostsTwiceTheOwnedLevelsAndTwoMore) {
  const PriceCase& c = GetParam();
  PlayWith(c.owned);
  OpenTab();
  EXPECT_EQ(Price(), c.price) << c.what;
  EXPECT_EQ(Row(0)->lb_buy_cost->Text(), std::to_string(c.price)) << c.what;
  for (const Owned& o : c.owned) {
    ASSERT_NE(Row(o.ID), nullptr) << c.what << " building " << o.ID;
    EXPECT_EQ(Row(o.ID)->lb_sell_cost->Text(), std::to_string(o.level)) << c.what << " refund of " << o.ID;
  }
}

INSTANTIATE_TEST_SUITE_P(Prices, PriceTest,
                         ::testing::Values(PriceCase{"nothing owned", {}, 2},
                                           PriceCase{"levels 3 and 5", {{2, 3}, {9, 5}}, 18},
                                           PriceCase{"one at the top", {{16, 10}}, 22}));

TEST_F(BuildSceneTest, ThePriceIsKnownBeforeTheTabIsFirstShown) {
  PlayWith({{4, 3}}, 7);
  // The bar's mark reads the price while the list has never been shown.
  EXPECT_EQ(Price(), 8);
}

// ---- the draw

TEST_F(BuildSceneTest, WithOneBuildingBelowTheTopEveryDrawIsThatBuilding) {
  PlayWith(AtTheTop(16, {{16, 3}}));
  OpenTab();
  for (int i = 0; i < 200; ++i) ASSERT_EQ(list->GetPickNum(), 16) << "draw " << i;
}

TEST_F(BuildSceneTest, ADrawFollowsTheWeightsOfTheBuildingsBelowTheTop) {
  PlayWith({{2, 10}, {3, 4}});
  OpenTab();
  rusket::BuildPickData pick;
  pick.Build1 = 1;
  pick.Build2 = 50;  // at the top level: out of the draw, whatever its weight
  pick.Build3 = 3;
  pick.Build16 = 6;
  pick.Total = 1;  // the draw sums the weights itself
  list->buildPickData = pick;
  std::map<int, int> seen;
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++seen[list->GetPickNum()];
  EXPECT_EQ(seen.count(2), 0u);
  EXPECT_EQ(seen.count(-1), 0u);
  EXPECT_EQ(seen[1] + seen[3] + seen[16], kDraws);
  // Expected shares 1/10, 3/10, 6/10; five standard deviations of 20000 draws is under 0.02.
  EXPECT_NEAR(seen[1] / double(kDraws), 0.1, 0.02);
  EXPECT_NEAR(seen[3] / double(kDraws), 0.3, 0.02);
  EXPECT_NEAR(seen[16] / double(kDraws), 0.6, 0.02);
}

TEST_F(BuildSceneTest, NoWeightLeftMeansNoDraw) {
  PlayWith({{1, 10}});
  OpenTab();
  rusket::BuildPickData pick;
  pick.Build1 = 5;
  list->buildPickData = pick;
  EXPECT_EQ(list->GetPickNum(), -1);
}

// ---- buying

TEST_F(BuildSceneTest, ANewBuildingComesAtLevelOneWithAFullCooldownAndIsAnnounced) {
  PlayWith({}, 10);
  OpenTab();
  const Announcement& announced = WatchAnnouncement();
  Buy();
  EXPECT_EQ(user.contract, 8);
  ASSERT_EQ(user.buildList.size(), 2u);
  const Build& bought = *user.buildList.back();
  EXPECT_EQ(bought.level, 1);
  ASSERT_NE(Row(bought.ID), nullptr);
  EXPECT_GT(bought.remainTime, 0.f);
  EXPECT_EQ(Price(), 4);
  EXPECT_EQ(SoundCount("NewsPaper"), 1);
  EXPECT_EQ(announced.walls, std::vector<bool>{true});
  EXPECT_EQ(announced.building, 0) << "the announcement waits half a second";
  Seconds(0.6f);
  EXPECT_EQ(announced.building, bought.ID);
  EXPECT_EQ(announced.walls, (std::vector<bool>{true, false}));
  // The album records the building's page, and the draw's popup shows what came.
  const auto kind = static_cast<int>(rusket::GameManager::BuildAlbumKind(bought.ID));
  EXPECT_TRUE(std::any_of(user.albumList.begin(), user.albumList.end(),
                          [&](const auto& a) { return a->ID == kind; }));
  auto* popup = scene.Find("Popups/PopupBuildGet")->GetComponent<rusket::PopupBuildGet>();
  EXPECT_TRUE(popup->isActive());
  EXPECT_EQ(popup->shownID, bought.ID);
  // The record was saved with the contracts and the building.
  EXPECT_NE(Stored().find("\"contract\":8"), std::string::npos) << Stored();
}

TEST_F(BuildSceneTest, LeavingTheTabDuringTheAnnouncementStillEndsIt) {
  PlayWith({}, 10);
  OpenTab();
  const Announcement& announced = WatchAnnouncement();
  Buy();
  engine.Find("//BotUI")->GetComponent<rusket::BotUI>()->ClickToggle(rusket::BotUI::TAB_LIST::SKILL);
  Seconds(1.f);
  EXPECT_EQ(announced.walls, (std::vector<bool>{true, false})) << "the wall must not stay up";
  EXPECT_EQ(announced.building, user.buildList.back()->ID);
}

TEST_F(BuildSceneTest, ADrawOfAnOwnedBuildingRaisesItToTheTopAndNoFurther) {
  // Everything else at the top: the draw must take building 6, at level 9.
  PlayWith(AtTheTop(16, {{6, 9, 30.f}}), 1000);
  OpenTab();
  const int price = Price();
  EXPECT_EQ(price, 2 * (15 * 10 + 9) + 2);
  Buy();
  EXPECT_EQ(Record(6)->level, 10);
  EXPECT_FLOAT_EQ(std::ceil(Record(6)->remainTime), 30.f) << "a level-up keeps the cooldown";
  EXPECT_EQ(user.contract, 1000 - price);
  EXPECT_EQ(Row(6)->lb_name->PlainText().rfind("Max ", 0), 0u) << Row(6)->lb_name->PlainText();
  // Now nothing is left to draw: a refusal that spends nothing.
  Buy();
  EXPECT_EQ(NoticeText(), Defines::GetLocalization(CSV::Game_Build_LevelMaxAll));
  EXPECT_EQ(user.contract, 1000 - price);
  EXPECT_EQ(Record(6)->level, 10);
}

TEST_F(BuildSceneTest, TooFewContractsAreRefusedNamingTheContracts) {
  PlayWith({{1, 2}}, 5);  // the price is 6
  OpenTab();
  Click("//00_build/goBuy/btnBuy");
  EXPECT_EQ(NoticeText(), Defines::GetLocalization(CSV::Game_WantContract));
  EXPECT_EQ(user.contract, 5);
  EXPECT_EQ(Record(1)->level, 2);
}

TEST_F(BuildSceneTest, ContractsSpentWhileTheQuestionIsOpenAreCheckedAgain) {
  PlayWith({}, 2);
  OpenTab();
  Click("//00_build/goBuy/btnBuy");
  EventManager::Broadcast(rusket::TopUIKeys::EVENT::ADD_CONTRACT, -1);
  AnswerYes();
  EXPECT_EQ(NoticeText(), Defines::GetLocalization(CSV::Game_WantContract));
  EXPECT_EQ(user.contract, 1);
  EXPECT_EQ(user.buildList.size(), 1u);
}

// ---- selling

TEST_F(BuildSceneTest, SellingTheLastOfAKindRefundsItsLevelAndLeavesNoTrace) {
  PlayWith({{3, 4, 100.f}, {5, 1}}, 0);
  auto* belt = engine.Find("//TargetController")->GetComponent<rusket::TargetController>();
  OpenTab();
  const int wideZone = belt->GetZoneSize();
  EXPECT_EQ(Price(), 12);
  Click("//03_build/goSell/btnSell");
  EXPECT_EQ(NoticeText(), Defines::GetLocalization(CSV::Game_Sell_Detail));
  AnswerYes();
  EXPECT_EQ(user.contract, 4);
  EXPECT_EQ(Record(3), nullptr);
  EXPECT_EQ(Price(), 4) << "8 less";
  Step(3);  // the row, its clock and the map's picture must not touch the sold record
  EXPECT_EQ(Row(3), nullptr);
  EXPECT_EQ(engine.Find("//03_build"), nullptr);
  EXPECT_EQ(engine.Find("//BuildTimers/03_build_3"), nullptr);
  BuildObject* place = map->Place(3);
  EXPECT_EQ(place->data, nullptr);
  EXPECT_TRUE(Shown(place->go_ready));
  EXPECT_FALSE(Shown(place->goBuild));
  EXPECT_EQ(SoundCount("BuildSell"), 1);
  EXPECT_EQ(belt->GetZoneSize(), wideZone - 80) << "the belt hears the sale";
  // Drawn again later, it starts over at level 1.
  rusket::BuildPickData onlyThree;
  onlyThree.Build3 = 1;
  list->buildPickData = onlyThree;
  Buy();
  ASSERT_NE(Record(3), nullptr);
  EXPECT_EQ(Record(3)->level, 1);
  EXPECT_NE(Row(3), nullptr);
}

// ---- cooldowns

TEST_F(BuildSceneTest, CooldownsRunAndTimeAwayComesOffWithoutTheTabEverShown) {
  PlayWith({{12, 1, 30.f}, {13, 1, 4000.f}});
  ASSERT_EQ(engine.Find("//03_build"), nullptr) << "the list has not been shown";
  Seconds(10.f);
  EXPECT_NEAR(Record(12)->remainTime, 20.f, 0.2f);
  EventManager::Broadcast(rusket::GameManagerKeys::EVENT::RECOMING_TIME, 3600);
  Step();
  EXPECT_FLOAT_EQ(Record(12)->remainTime, 0.f) << "never below 0";
  EXPECT_NEAR(Record(13)->remainTime, 390.f, 0.2f);
  OpenTab();
  Step();
  EXPECT_EQ(Row(13)->lb_coinPower->Text(), "200,000 (00:06:30)");
}

TEST_F(BuildSceneTest, ARowShowsItsEffectWithTheLevelItLends) {
  PlayWith({{2, 4}, {5, 2}});
  OpenTab();
  EXPECT_EQ(Row(2)->lb_name->PlainText(), "Lv.4 Engine Room");
  EXPECT_EQ(Row(2)->lb_detail->PlainText(), "The belt runs 12 faster.");
  EXPECT_EQ(Row(5)->lb_detail->PlainText(), "Rebirth pays 20000 more coins.");
  EXPECT_EQ(Row(5)->lb_coinPower->Text(), "24,000 (00:00:00)");
}

}  // namespace
}  // namespace buildtest
