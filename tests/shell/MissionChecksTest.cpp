/*
 * Drives the mission and album checks with the events the game broadcasts, then compares the
 * completed missions, the album pages and whether the record was saved. Small helpers first write
 * the state into the user record and then broadcast, because the listeners read the record during
 * the call. A table of cases runs one parameterised test on both sides of each threshold, and
 * separate tests cover the best level, the return from the background, saving and the album news.
 * The helpers append to the record, so a test that raises several cases calls Restart between
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "ShellFixture.h"
#include "allies/ListItemAlly.h"
#include "allies/ListItemSkill.h"
#include "buildings/BuildListController.h"
#include "buildings/CostumeListController.h"
#include "buildings/FieldListController.h"
#include "play/CoinController.h"
#include "play/ComboController.h"

namespace shelltest {

using rusket::AlbumBase;
using rusket::EventManager;
using rusket::GameManager;
using rusket::UserData;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Records as the lists would hold them.
void AddBuildings(UserData& user, int count) {  // the home first, as every record has it
  // IDs run from 0, the home, to count - 1. A count of 6 therefore means the home and five bought
  // buildings.
  for (int id = 0; id < count; ++id) rusket::Append(user.buildList, rusket::Build{.ID = id, .level = 1});
}
// Adds all 15 allies whatever the count; those above it have level 0, which means not hired. A
// check that counted records instead of levels would see 15 allies even for a count of 0.
void HireAllies(UserData& user, int count) {
  for (int id = 1; id <= 15; ++id) {
    rusket::Ally& ally = rusket::Append(user.allyList, rusket::Ally{});
    ally.ID = id;
    ally.level = id <= count ? 1 : 0;
  }
}
// Returns the record held in the list, so a caller can pass its address to an event or change its
// level later.
rusket::Skill& AddSkill(UserData& user, int id, int level) {
  rusket::Skill& skill = rusket::Append(user.skillList, rusket::Skill{});
  skill.ID = id;
  skill.level = level;
  return skill;
}

// The events that run the checks in the game.
void LevelUp(UserData& user, int id, int level) {
  EventManager::Broadcast<rusket::Skill*>(rusket::ListItemSkill::EVENT::LEVEL_UP, &AddSkill(user, id, level));
}
void Hire(UserData& user, int allies) {
  HireAllies(user, allies);
  EventManager::Broadcast(rusket::ListItemAlly::EVENT::HIRE);
}
// The event carries 1 while the record holds the best combo, so a completed mission shows that the
// check goes by the record. A combo of 1 is also no album milestone, so no page is added.
void Combo(UserData& user, int best) {
  user.statistics.TopCombo = best;
  EventManager::Broadcast(rusket::ComboController::EVENT::COMBO_COUNT, 1);
}
// Needs at least one building, since the event carries the last record of the list and back() on
// an empty list is undefined.
void Buy(UserData& user, int owned) {
  AddBuildings(user, owned);
  EventManager::Broadcast<rusket::Build*>(rusket::BuildListController::EVENT::BUY,
                                          user.buildList.back().get());
}
// The record is added in either case and only its flag differs, so the check has to look at the
// flag and not at the length of the list.
void BuyCostume(UserData& user, bool bought) {
  rusket::Append(user.costumeList, rusket::Costume{.ID = 3, .isBuy = bought});
  EventManager::Broadcast(rusket::CostumeListController::EVENT::BUY);
}
void Coins(UserData& user, std::int64_t coin) {
  user.coin = coin;
  EventManager::Broadcast(rusket::CoinController::EVENT::UPDATE_COIN);
}
// The field number travels in the event and the record is left alone. The unused parameter keeps
// the same shape as the other helpers.
void Unlock(UserData&, int field) {
  EventManager::Broadcast(rusket::FieldListController::EVENT::UNLOCK, field);
}

class MissionChecksTest : public ShellTest {
 protected:
  void SetUp() override { StartScene(); }

  // A record with nothing done yet, as the checks see it.
  void Restart() {
    // The missions stay in the list and only their flags are cleared, so completions from an
    // earlier case cannot show up in the next one.
    user.ResetData();
    for (const auto& a : user.achievement) a->isComplete = false;
  }
};

// Each check at both sides of every threshold.
struct ThresholdCase {
  // Also becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(UserData&)> raise;
  // The full expected list, in the order in which Completed() returns it.
  std::vector<KIND> completed;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ThresholdCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class MissionThresholdTest : public MissionChecksTest, public ::testing::WithParamInterface<ThresholdCase> {};

// Compares the whole list, so a mission completed too early fails the test just as a missing one
// does.
TEST_P(MissionThresholdTest, CompletesExactlyTheMissionsReached) {
  Restart();
  GetParam().raise(user);
  EXPECT_THAT(Completed(), ElementsAreArray(GetParam().completed));
}

// Each limit has a case just below it and one on it, such as 999 and 1000 coins. Reaching a higher
// limit in one jump completes the lower ones as well. For buildings the home does not count:
// Buy(u, 5) is the home and four, one short of BUILD_BUY_5. Skill 2 at level 200 completes
// nothing, because only skill 1 is the hero.
INSTANTIATE_TEST_SUITE_P(
    Checks, MissionThresholdTest,
    ::testing::Values(
        ThresholdCase{"Level9", [](UserData& u) { LevelUp(u, 1, 9); }, {}},
        ThresholdCase{"Level10", [](UserData& u) { LevelUp(u, 1, 10); }, {KIND::LEVEL_10}},
        ThresholdCase{"Level99", [](UserData& u) { LevelUp(u, 1, 99); }, {KIND::LEVEL_10}},
        ThresholdCase{"Level100", [](UserData& u) { LevelUp(u, 1, 100); }, {KIND::LEVEL_10, KIND::LEVEL_100}},
        ThresholdCase{"Level199", [](UserData& u) { LevelUp(u, 1, 199); }, {KIND::LEVEL_10, KIND::LEVEL_100}},
        ThresholdCase{"Level200",
                      [](UserData& u) { LevelUp(u, 1, 200); },
                      {KIND::LEVEL_10, KIND::LEVEL_100, KIND::LEVEL_200}},
        ThresholdCase{"OtherSkillLevel200", [](UserData& u) { LevelUp(u, 2, 200); }, {}},
        ThresholdCase{"NoAllyHired", [](UserData& u) { Hire(u, 0); }, {}},
        ThresholdCase{"OneAlly", [](UserData& u) { Hire(u, 1); }, {KIND::ALLY_1}},
        ThresholdCase{"NineAllies", [](UserData& u) { Hire(u, 9); }, {KIND::ALLY_1}},
        ThresholdCase{"TenAllies", [](UserData& u) { Hire(u, 10); }, {KIND::ALLY_1, KIND::ALLY_10}},
        ThresholdCase{"BestCombo99", [](UserData& u) { Combo(u, 99); }, {}},
        ThresholdCase{"BestCombo100", [](UserData& u) { Combo(u, 100); }, {KIND::COMBO_100}},
        ThresholdCase{"BestCombo999", [](UserData& u) { Combo(u, 999); }, {KIND::COMBO_100}},
        ThresholdCase{
            "BestCombo1000", [](UserData& u) { Combo(u, 1000); }, {KIND::COMBO_100, KIND::COMBO_1000}},
        ThresholdCase{"OnlyTheHome", [](UserData& u) { Buy(u, 1); }, {}},
        ThresholdCase{"HomeAndOne", [](UserData& u) { Buy(u, 2); }, {KIND::BUILD_BUY_1}},
        ThresholdCase{"HomeAndFour", [](UserData& u) { Buy(u, 5); }, {KIND::BUILD_BUY_1}},
        ThresholdCase{"HomeAndFive", [](UserData& u) { Buy(u, 6); }, {KIND::BUILD_BUY_1, KIND::BUILD_BUY_5}},
        ThresholdCase{"NoCostumeBought", [](UserData& u) { BuyCostume(u, false); }, {}},
        ThresholdCase{"CostumeBought", [](UserData& u) { BuyCostume(u, true); }, {KIND::COSTUME_BUY_1}},
        ThresholdCase{"Coins999", [](UserData& u) { Coins(u, 999); }, {}},
        ThresholdCase{"Coins1000", [](UserData& u) { Coins(u, 1000); }, {KIND::COIN_1000}},
        ThresholdCase{"Coins999999", [](UserData& u) { Coins(u, 999999); }, {KIND::COIN_1000}},
        ThresholdCase{
            "Coins1000000", [](UserData& u) { Coins(u, 1000000); }, {KIND::COIN_1000, KIND::COIN_1000000}},
        ThresholdCase{
            "Coins99999999", [](UserData& u) { Coins(u, 99999999); }, {KIND::COIN_1000, KIND::COIN_1000000}},
        ThresholdCase{"Coins100000000",
                      [](UserData& u) { Coins(u, 100000000); },
                      {KIND::COIN_1000, KIND::COIN_1000000, KIND::COIN_100000000}},
        ThresholdCase{"FirstFieldUnlocked", [](UserData& u) { Unlock(u, 1); }, {}},
        ThresholdCase{"SecondFieldUnlocked", [](UserData& u) { Unlock(u, 2); }, {KIND::FIELD_BUY_1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionChecksTest, HeroLevelUpRaisesTheBestLevelNeverLowersIt) {
  rusket::Skill& hero = AddSkill(user, 1, 30);
  EventManager::Broadcast<rusket::Skill*>(rusket::ListItemSkill::EVENT::LEVEL_UP, &hero);
  EXPECT_EQ(user.statistics.TopLevel, 30);
  // Changes the record in place, so the next event carries the same skill with a lower level. The
  // best stays at 30.
  hero.level = 12;  // a rebirth took the hero back
  EventManager::Broadcast<rusket::Skill*>(rusket::ListItemSkill::EVENT::LEVEL_UP, &hero);
  EXPECT_EQ(user.statistics.TopLevel, 30);
  // Level 80 is above the best so far, so only the ID of the skill can keep it out.
  EventManager::Broadcast<rusket::Skill*>(rusket::ListItemSkill::EVENT::LEVEL_UP, &AddSkill(user, 3, 80));
  EXPECT_EQ(user.statistics.TopLevel, 30) << "only the hero's level counts";
}

TEST_F(MissionChecksTest, ReturningFromTheBackgroundRunsEveryCheck) {
  Restart();
  // Added before the hero and with a higher level. A check that took the first skill would record
  // 300 as the best level instead of 200.
  AddSkill(user, 2, 300);
  AddSkill(user, 1, 200);  // found by ID, not by place
  HireAllies(user, 10);
  user.statistics.TopCombo = 1000;
  AddBuildings(user, 6);
  rusket::Append(user.costumeList, rusket::Costume{.ID = 2, .isBuy = true});
  user.coin = 100000000;
  rusket::Append(user.fieldList, rusket::Field{.ID = 2, .isHere = true, .isLock = false});
  // The argument false means that the pause is over. No other event is broadcast here, so all the
  // missions below come from this one call.
  manager.OnApplicationPause(false);
  // The order is that of the mission list, not the order in which the state was set up above, and
  // ElementsAre compares it too.
  EXPECT_THAT(Completed(), ElementsAre(KIND::COIN_1000, KIND::COIN_1000000, KIND::COIN_100000000,
                                       KIND::LEVEL_10, KIND::LEVEL_100, KIND::LEVEL_200, KIND::ALLY_1,
                                       KIND::ALLY_10, KIND::COMBO_100, KIND::COMBO_1000, KIND::COSTUME_BUY_1,
                                       KIND::FIELD_BUY_1, KIND::BUILD_BUY_1, KIND::BUILD_BUY_5));
  EXPECT_EQ(user.statistics.TopLevel, 200);
  EXPECT_THAT(Albums(), IsEmpty()) << "the combo check runs with 0, which is no milestone";
}

TEST_F(MissionChecksTest, ChecksOnARecordWithoutSkillsFieldsOrBuildingsCompleteNothing) {
  Restart();
  // Calls the checks directly on empty lists, so each one has to cope with finding no hero, field
  // or building. The best level keeps its starting value of 1.
  manager.UpdateAchievementsAll();
  EXPECT_THAT(Completed(), IsEmpty());
  EXPECT_EQ(user.statistics.TopLevel, 1);
}

TEST_F(MissionChecksTest, AWonBattleAndABoughtBuildingAreSavedCostumesOnlyWhenOneIsBought) {
  struct Case {
    const char* name;
    std::function<void(UserData&)> raise;
    bool saved;
  };
  // The threshold table shows that none of these three completes a mission, so a save seen here is
  // not a side effect of a completion.
  const Case cases[] = {
      {"first field", [](UserData& u) { Unlock(u, 1); }, true},
      {"only the home", [](UserData& u) { Buy(u, 1); }, true},
      {"no costume bought", [](UserData& u) { BuyCostume(u, false); }, false},
  };
  for (const Case& c : cases) {
    Restart();
    // Comes after Restart, so anything the reset may have stored is gone and Saved() sees only
    // what the event wrote.
    engine.Prefs().DeleteAll();
    c.raise(user);
    EXPECT_EQ(Saved(), c.saved) << c.name;
  }
}

TEST_F(MissionChecksTest, ComboMilestonesRecordTheirAlbumPageOnce) {
  struct Case {
    int combo;
    std::vector<int> albums;
  };
  // Only the exact counts 100, 500 and 1000 record a page. The neighbours 499 and 501 show that
  // passing a milestone is not enough, unlike for the combo missions, which complete at or above
  // their limit.
  const Case cases[] = {{99, {}},  {100, {static_cast<int>(AlbumBase::KIND::COMBO100)}},
                        {499, {}}, {500, {static_cast<int>(AlbumBase::KIND::COMBO500)}},
                        {501, {}}, {1000, {static_cast<int>(AlbumBase::KIND::COMBO1000)}}};
  for (const Case& c : cases) {
    // Empties the album and closes the news by hand, so each case starts with no page held and an
    // open popup can only come from its own event.
    user.albumList.clear();
    manager.OpenPopupList.Clear();
    news.SetActive(false);
    EventManager::Broadcast(rusket::ComboController::EVENT::COMBO_COUNT, c.combo);
    EXPECT_EQ(Albums(), c.albums) << c.combo;
    EXPECT_EQ(news.isActive(), !c.albums.empty()) << c.combo << ": the news opens with a new page";
  }

  // Combo 500 again, the page held: nothing new, no news.
  user.albumList.clear();
  // Records the page and opens the news. Both popup states are then reset, so the second event
  // alone decides whether the news is active.
  EventManager::Broadcast(rusket::ComboController::EVENT::COMBO_COUNT, 500);
  manager.OpenPopupList.Clear();
  news.SetActive(false);
  EventManager::Broadcast(rusket::ComboController::EVENT::COMBO_COUNT, 500);
  EXPECT_THAT(Albums(), ElementsAre(static_cast<int>(AlbumBase::KIND::COMBO500)));
  EXPECT_FALSE(news.isActive());
  // A new page is held at once, but its reward flag stays unset.
  EXPECT_TRUE(user.albumList.front()->isComplete);
  EXPECT_FALSE(user.albumList.front()->isReward);
}

// IDs 2 to 16 each have their own page, and 17 or a negative ID falls back to the first one
// instead of giving a value outside the enum's building pages.
TEST_F(MissionChecksTest, BuildingsOutsideTwoToSixteenGetTheFirstBuildingPage) {
  const std::pair<int, AlbumBase::KIND> cases[] = {
      {-1, AlbumBase::KIND::BUILD1},  {0, AlbumBase::KIND::BUILD1},   {1, AlbumBase::KIND::BUILD1},
      {2, AlbumBase::KIND::BUILD2},   {9, AlbumBase::KIND::BUILD9},   {10, AlbumBase::KIND::BUILD10},
      {11, AlbumBase::KIND::BUILD11}, {16, AlbumBase::KIND::BUILD16}, {17, AlbumBase::KIND::BUILD1}};
  for (const auto& [id, kind] : cases) EXPECT_EQ(GameManager::BuildAlbumKind(id), kind) << id;

  // ID 17 gets the first building's page, number 6, so the event for ID 0 finds it held and adds
  // nothing. ID 11 gives page 38, not 6 + 10 = 16: the page numbers do not follow the building
  // IDs, so they cannot be computed by an offset.
  EventManager::Broadcast(GameManager::EVENT::BUILD_GET, 17);
  EXPECT_THAT(Albums(), ElementsAre(6));
  EventManager::Broadcast(GameManager::EVENT::BUILD_GET, 0);
  EXPECT_THAT(Albums(), ElementsAre(6)) << "the page is held already";
  EventManager::Broadcast(GameManager::EVENT::BUILD_GET, 11);
  EXPECT_THAT(Albums(), ElementsAre(6, 38));
}

TEST_F(MissionChecksTest, AlbumNewsOpensOverThePopupsAndOnlyWhenThereIsOne) {
  // Opens an ordinary popup first, to show that the news appears on top without closing it.
  rusket::APopup& options = AddPopup("PopupOption");
  manager.SetPopup(GameManager::POPUP_LIST::OPTION, options);
  EventManager::Broadcast(GameManager::EVENT::POPUP_OPEN, GameManager::POPUP_LIST::OPTION);
  EventManager::Broadcast(GameManager::EVENT::ALBUM_NEWS_OPEN, AlbumBase::KIND::RICH, false);
  EXPECT_TRUE(news.isActive());
  EXPECT_TRUE(options.isActive()) << "the news overlaps";
  EXPECT_THAT(Albums(), IsEmpty()) << "reopening a page records nothing";

  // A scene without the news popup still records the page, silently.
  manager.popups[static_cast<std::size_t>(GameManager::POPUP_LIST::ALBUM_NEWS)] = nullptr;
  // Forgets the sounds played while the popups opened, so the count at the end covers only the
  // next event.
  backend.NullSound().ClearEffects();
  // The page is recorded although the popup slot is null, and the missing click shows that no
  // attempt to open the news was heard.
  EventManager::Broadcast(GameManager::EVENT::ALBUM_NEW_GET, AlbumBase::KIND::THIEF);
  EXPECT_THAT(Albums(), ElementsAre(static_cast<int>(AlbumBase::KIND::THIEF)));
  EXPECT_EQ(EffectCount("Click"), 0);
}

}  // namespace shelltest
