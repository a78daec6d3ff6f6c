/*
 * Checks the values a player record works out from its lists, its catalogues, rebirth and reset,
 * and the rules for filling single entries. Tests on the fixture start from a loaded new game,
 * mostly change entries or fields directly and then ask the record for the result. The balance
 * tables are shared by the tests of a suite, so a test that replaces one has to load the shipped
 * table again. The plain TEST cases need no record and use static functions or single entries.
 */
#include <climits>
#include <limits>

#include "StateFixture.h"
#include "data/TempResources.h"

namespace {

using rusket::Achievement;
using rusket::Append;
using rusket::Build;
using rusket::Costume;
using rusket::Field;
using rusket::Skill;
using rusket::UserData;

class UserDataTest : public rktest::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    record.Load();  // a new game: the starting lists
  }
  // Appends an entry instead of looking for an existing one, so it suits buildings the new game
  // does not have yet; building 0 is already in the list.
  void SetBuilding(int id, int level) { Append(record.buildList, Build{id, level, 0}); }
};

TEST_F(UserDataTest, LevelAndCoinPowerFollowTheHeroAndBuildingNine) {
  record.skillList.clear();
  // record.skill keeps the hero once found. Clearing it together with the list makes level() look
  // again instead of answering from the old entry.
  record.skill = nullptr;
  EXPECT_EQ(record.level(), 1);
  EXPECT_EQ(record.coinPower(), 1);

  Skill hero;
  hero.ID = 1;
  hero.level = 7;
  hero.power(50);
  Append(record.skillList, hero);
  SetBuilding(9, 3);
  EXPECT_EQ(record.level(), 7);
  EXPECT_EQ(record.coinPower(), 110);
}

TEST_F(UserDataTest, BuildingPowers) {
  SetBuilding(2, 4);
  SetBuilding(5, 2);
  SetBuilding(7, 3);
  SetBuilding(11, 6);
  SetBuilding(12, 9);
  struct Case {
    int id, expected;
  };
  // The rule differs by building: level 4 of building 2 gives 12, level 2 of building 5 gives
  // 20000, while building 12 gives 1 even at level 9. Buildings 1, 3 and 4 were not built and give
  // 0.
  for (const Case c : {Case{2, 12}, Case{5, 20000}, Case{7, 60}, Case{11, 6}, Case{12, 1}, Case{0, 1},
                       Case{1, 0}, Case{3, 0}, Case{4, 0}})
    EXPECT_EQ(record.GetBuildLevelForPower(c.id), c.expected) << "building " << c.id;
  EXPECT_EQ(record.GetBuildLevel(0), 1);  // the home comes with every new game
  EXPECT_EQ(record.GetBuildLevel(6), 0);
}

TEST_F(UserDataTest, PowersAtAbsurdLevelsSaturate) {
  // At level 2 building 5 already gives 20000, so its power at INT_MAX does not fit an int and has
  // to stop at the largest value.
  SetBuilding(5, INT_MAX);
  SetBuilding(9, INT_MAX);
  EXPECT_EQ(record.GetBuildLevelForPower(5), INT_MAX);
  EXPECT_EQ(record.coinPower(), INT_MAX);  // not wrapped to a balance-wiping negative
}

TEST_F(UserDataTest, ASaveAfterAnAbsurdLastSaveStillCountsTheDay) {
  // These dates are finite but far outside the 64-bit integer range, and converting such a double
  // to an integer is undefined in C++. The save has to take each as another day, so the login
  // count goes from 3 to 4.
  for (const double last : {1e300, -1e300, std::numeric_limits<double>::max()}) {
    record.statistics.LastSave = last;
    record.statistics.LoginCount = 3;
    record.Save(false);
    EXPECT_EQ(record.statistics.LoginCount, 4) << last;
    EXPECT_EQ(record.statistics.LastSave, rktest::kNoon);
  }
}

TEST_F(UserDataTest, WornCostumeGivesBonusAndDress) {
  struct Case {
    int worn;  // -1: none
    int bonus;
  };
  for (const Case c :
       {Case{-1, 2}, Case{1, 2}, Case{4, 3}, Case{6, 5}, Case{8, 4}, Case{9, 7}, Case{10, 20}}) {
    // Setting the flags is not enough: UpdateCostumeEquip has to follow, as it brings
    // equipCostumeID in line with them. For -1 no ID matches, so nothing is worn.
    for (auto& costume : record.costumeList) costume->isEquip = costume->ID == c.worn;
    record.UpdateCostumeEquip();
    EXPECT_EQ(record.equipCostumeID, c.worn);
    EXPECT_EQ(record.bonus(), c.bonus) << "costume " << c.worn;
    // Catalogue positions start at 0 and costume IDs at 1, so costume 4 is entry 3. The
    // conditional also keeps -1 from being used to work out a position.
    EXPECT_EQ(record.GetDress(),
              c.worn < 0 ? "character_hero" : record.costumeBaseList[c.worn - 1].spriteName);
  }
}

TEST_F(UserDataTest, MapNoIsTheCurrentField) {
  EXPECT_EQ(record.mapNo(), 1);
  for (auto& f : record.fieldList) f->isHere = f->ID == 4;
  EXPECT_EQ(record.mapNo(), 4);
  for (auto& f : record.fieldList) f->isHere = false;
  // With no current field the answer is 0, not the starting field 1.
  EXPECT_EQ(record.mapNo(), 0);
}

TEST_F(UserDataTest, CataloguesAreBuiltInOrder) {
  const auto& album = record.albumBaseList;
  ASSERT_EQ(album.size(), 44u);
  struct Case {
    int id, index;
    const char* bg;
    const char* detail;
  };
  // ID and position run together, but index does not follow them. It falls into separate number
  // ranges: ID 15 has 309, ID 16 has 101, and ID 38 goes on at 310.
  for (const Case c :
       {Case{1, 0, "album_boss01", ""}, Case{5, 4, "album_boss05", ""},
        Case{6, 300, "album_building", "img_building001"}, Case{7, 301, "album_building", "img_building002"},
        Case{15, 309, "album_building", "img_building010"}, Case{16, 101, "album_cat5", ""},
        Case{19, 104, "album_cat10", ""}, Case{22, 107, "album_combo", "1000"},
        Case{24, 202, "album_spaceship", "character_staff_002"},
        Case{33, 211, "album_spaceship", "character_boss_001"},
        Case{38, 310, "album_buildingsky", "img_building011"},
        Case{43, 315, "album_building", "img_building016"}, Case{44, 410, "album_king", ""}}) {
    const auto& e = album[static_cast<std::size_t>(c.id - 1)];
    EXPECT_EQ(e.ID, c.id);
    EXPECT_EQ(e.index, c.index) << c.id;
    EXPECT_EQ(e.bgName, c.bg) << c.id;
    EXPECT_EQ(e.detailName, c.detail) << c.id;
    EXPECT_EQ(e.titleKey, "AlbumNews_Title" + std::to_string(c.id));
    EXPECT_EQ(static_cast<int>(e.kind), c.id);
  }

  ASSERT_EQ(record.storeBaseList.size(), 9u);
  const auto& reset = record.storeBaseList[2];
  EXPECT_EQ(reset.ID, 12);
  EXPECT_EQ(reset.Kind, rusket::StoreBase::KIND::Skill2);
  EXPECT_EQ(reset.iconName, "pic_shop_reset");
  EXPECT_EQ(reset.priceKind, rusket::StoreBase::PRICE_KIND::RUBY);
  EXPECT_EQ(reset.priceValue, 30);
  EXPECT_EQ(record.storeBaseList[3].Count, 10800);
  // Store IDs do not follow position: the third entry has ID 12, and tiers 1 to 5 fill positions 4
  // to 8, the last of the nine.
  for (int tier = 1; tier <= 5; ++tier)
    EXPECT_EQ(record.storeBaseList[static_cast<std::size_t>(3 + tier)].ID, tier);

  EXPECT_EQ(record.costumeBaseList.size(), static_cast<std::size_t>(rusket::CSVData::GetCostomeCount()));
  EXPECT_EQ(record.fieldBaseList.size(), 6u);
  // Building IDs start at 0, unlike album IDs, so the 17 entries end at ID 16.
  ASSERT_EQ(record.buildBaseList.size(), 17u);
  EXPECT_EQ(record.buildBaseList[0].ID, 0);
  EXPECT_EQ(record.buildBaseList[0].nameKey, "Name_Build0_Detail");
  EXPECT_EQ(record.buildBaseList[16].ID, 16);

  record.SetList();  // rebuilt, not appended
  EXPECT_EQ(record.albumBaseList.size(), 44u);
  EXPECT_EQ(record.storeBaseList.size(), 9u);
}

TEST(ApplicationVersionTest, IsTheBuildsVersion) {
  // "0" when the record's library is built without the version: every save would say 0.
  EXPECT_GT(rusket::UserData::ApplicationVersion(), 0.f);
}

TEST(RebirthPointsTest, SinglePrecisionFormula) {
  struct Case {
    int currentAlly, maxAlly, currentSkill, maxSkill, poison, expected;
  };
  // The result is an ally part plus a skill part minus poison, held between 0 and 200. The skill
  // part starts at 1 rather than 0, which is why even empty tables give 1. Fractions are rounded
  // up, so a tiny excess over a whole number would add a point; the expected values depend on the
  // precision of the arithmetic.
  for (const Case c : {
           Case{50, 100, 25, 100, 0, 76},     // 50 + 26
           Case{50, 100, 25, 100, 10, 66},    // an ill ally costing a tenth
           Case{39, 100, 0, 100, 55, 0},      // A + S = 40 < P: never below 0
           Case{100, 100, 100, 100, 0, 200},  // the top
           Case{150, 100, 200, 100, 0, 200},  // shares clamp to 1
           Case{0, 0, 0, 0, 0, 1},            // empty tables: no division by zero
           Case{1, 3, 0, 1, 0, 35},           // ceil(33.33) + 1
       }) {
    EXPECT_EQ(UserData::RebirthPoints(c.currentAlly, c.maxAlly, c.currentSkill, c.maxSkill, c.poison),
              c.expected)
        << c.currentAlly << "/" << c.maxAlly << " " << c.currentSkill << "/" << c.maxSkill << " p"
        << c.poison;
  }
}

TEST_F(UserDataTest, PriceTotalsFollowTheTables) {
  // Fresh game: no ally hired, the hero at level 1, the others unlearnt.
  EXPECT_EQ(record.GetCurrentAllyAllPrice(), 0);
  // The hero's total includes row 0 as well as the row of its level, so level 1 adds up rows 0 and
  // 1. An ally at level 0 counts nothing.
  const auto hero = rusket::BalanceManager::GetSkillData(0, 0)->levelCost +
                    rusket::BalanceManager::GetSkillData(0, 1)->levelCost;
  EXPECT_EQ(record.GetCurrentSkillAllPrice(), hero);

  // Every ally and skill at its top level: the current totals reach the maximum.
  for (std::size_t i = 0; i < record.allyList.size(); ++i)
    record.allyList[i]->level =
        rusket::BalanceManager::GetAllyLevelCount(static_cast<rusket::BalanceManager::Ally_Key>(i));
  // The list position doubles as the table key, which works while the lists are in their starting
  // order.
  for (std::size_t i = 0; i < record.skillList.size(); ++i)
    record.skillList[i]->level =
        rusket::BalanceManager::GetSkillLevelCount(static_cast<rusket::BalanceManager::Skill_Key>(i));
  EXPECT_EQ(record.GetCurrentAllyAllPrice(), record.GetMaxAllyAllPrice());
  EXPECT_EQ(record.GetCurrentSkillAllPrice(), record.GetMaxSkillAllPrice());
  EXPECT_EQ(record.GetCurrentAllyPoisonPrice(), 0);
  EXPECT_EQ(record.GetRebirthPointNow(), 200);

  record.allyList[0]->isPoison = true;
  EXPECT_GT(record.GetCurrentAllyPoisonPrice(), 0);
  EXPECT_LT(record.GetRebirthPointNow(), 200);
}

TEST_F(UserDataTest, ASaveAfterTheTablesAreReloadedWritesTheirValues) {
  using rusket::BalanceManager;
  // The entry takes its data before the table changes, and the save further down must write the
  // new values without another SetData. IDs start at 1 and table numbers at 0, so ally 1 reads
  // table 0.
  record.allyList[0]->SetData(1, 2);
  record.Save(false);
  const auto shipped = BalanceManager::GetUnitData(0, 2)->levelCost;
  const int shippedMax = record.GetMaxAllyAllPrice();
  ASSERT_EQ(Stored()["allyList"][0]["data"]["levelCost"], shipped);
  {
    rusket::testing::TempResources res;
    res.Write(std::string(BalanceManager::path) + "Ally1",
              "Level,LevelCost,Power,Cooltime\n0,1000,0,7\n1,2000,1,7\n2,3000,2,7\n3,-1,3,7\n");
    ASSERT_TRUE(BalanceManager::LoadAllyData(BalanceManager::Ally_Key::Ally1));
    record.Save(false);
    EXPECT_EQ(Stored()["allyList"][0]["data"]["levelCost"], 3000);
    EXPECT_EQ(Stored()["allyList"][0]["cooltime"], 7.0);
    EXPECT_NE(record.GetMaxAllyAllPrice(), shippedMax);
  }
  // Has to run after the block, once the temporary table is gone. Without it the remaining tests
  // of this suite would go on with the small table.
  ASSERT_TRUE(BalanceManager::LoadAllyData(BalanceManager::Ally_Key::Ally1));  // the shipped table again
  record.Save(false);
  EXPECT_EQ(Stored()["allyList"][0]["data"]["levelCost"], shipped);
  EXPECT_EQ(record.GetMaxAllyAllPrice(), shippedMax);
}

TEST_F(UserDataTest, RebirthResetsPlayAndKeepsPossessions) {
  engine.Prefs().SetInt("RESUME_REWARD", 600);
  record.coin = 12345;
  record.ruby = 70;
  record.contract = 9;
  record.rebirthPoint = 40;
  record.TotalCoin = 999999;
  record.allyList[0]->level = 5;
  // Has to be read before Rebirth, which empties the lists the points are worked out from.
  const int expected = record.GetRebirthPointNow();
  EXPECT_EQ(record.level(), 1);  // caches the hero
  record.Rebirth();

  EXPECT_EQ(record.coin, 0);
  EXPECT_EQ(record.rebirth, 1);
  EXPECT_EQ(record.statistics.TotalRebirth, 1);
  EXPECT_EQ(record.rebirthPoint, expected);  // replaces the 40 not yet collected
  EXPECT_FALSE(engine.Prefs().HasKey("RESUME_REWARD"));
  EXPECT_TRUE(record.skillList.empty() && record.allyList.empty() && record.fieldList.empty() &&
              record.buffList.empty());
  // The cached hero came from skillList, so it has to be dropped with that list; otherwise level()
  // would go on answering from the old entry.
  EXPECT_EQ(record.skill, nullptr);
  EXPECT_EQ(record.level(), 1);
  EXPECT_EQ(record.ruby, 70);
  EXPECT_EQ(record.contract, 9);
  EXPECT_EQ(record.TotalCoin, rusket::BigInteger(999999));
  EXPECT_EQ(record.costumeList.size(), 10u);
  EXPECT_EQ(record.achievement.size(), 20u);

  // The reload that follows brings the emptied lists back at their starting state.
  record.Save(true);
  record.Load();
  EXPECT_EQ(record.allyList.size(), 15u);
  EXPECT_EQ(record.allyList[0]->level, 0);
  EXPECT_EQ(record.rebirthPoint, expected);
  EXPECT_EQ(record.ruby, 70);
}

TEST_F(UserDataTest, ResetDataClearsProgressAndKeepsDeviceSettings) {
  record.ruby = 5;
  record.homeName = "Home";
  record.isIntro = true;
  record.isReview = true;
  record.serverTime = 77;
  record.equipCostumeID = 3;
  record.statistics.TotalCat = 4;
  record.achievement[3]->isComplete = true;
  record.ResetData();
  EXPECT_EQ(record.ruby, 0);
  EXPECT_EQ(record.homeName, "");
  EXPECT_FALSE(record.isIntro);
  EXPECT_TRUE(record.isReview);
  EXPECT_EQ(record.serverTime, 77);
  EXPECT_EQ(record.equipCostumeID, 3);
  EXPECT_EQ(record.statistics.TotalCat, 0);
  EXPECT_EQ(record.statistics.TopLevel, 1);
  ASSERT_EQ(record.achievement.size(), 20u);
  EXPECT_FALSE(record.achievement[3]->isComplete);
  EXPECT_TRUE(record.skillList.empty());

  record.AddAchievement();  // all twenty are there: nothing added
  EXPECT_EQ(record.achievement.size(), 20u);
  Achievement extra;
  extra.Id = "21";
  record.AddAchievement(extra);
  EXPECT_EQ(record.achievement.size(), 21u);
}

TEST_F(UserDataTest, ResetDataStartsEverySavedValueOverButTheInstallsOwn) {
  // The counters all get different numbers, so a value restored from the wrong field would show.
  record.homeName = "Home";
  record.ruby = 1;
  record.coin = 2;
  record.contract = 3;
  record.rebirth = 4;
  record.rebirthPoint = 5;
  record.clientVersion = 1.5f;
  record.serverTime = 6;
  record.isFBLike = true;
  record.isReview = true;
  record.isNoAds = true;
  record.isNoAds1 = true;
  record.isNotification = false;
  record.isIntro = true;
  record.lastUpdate = "2024031";
  record.TotalCoin = 7;
  record.ResetData();
  // Progress starts over...
  EXPECT_EQ(record.homeName, "");
  EXPECT_EQ(record.ruby, 0);
  EXPECT_EQ(record.coin, 0);
  EXPECT_EQ(record.contract, 0);
  EXPECT_EQ(record.rebirth, 0);
  EXPECT_EQ(record.rebirthPoint, 0);
  EXPECT_FALSE(record.isNoAds);
  EXPECT_FALSE(record.isNoAds1);
  EXPECT_FALSE(record.isIntro);
  EXPECT_EQ(record.lastUpdate, "");
  EXPECT_EQ(record.TotalCoin, rusket::BigInteger(0));
  // ...what the install and the device answered stays.
  EXPECT_EQ(record.clientVersion, 1.5f);
  EXPECT_EQ(record.serverTime, 6);
  EXPECT_TRUE(record.isFBLike);
  EXPECT_TRUE(record.isReview);
  EXPECT_FALSE(record.isNotification);
}

TEST_F(UserDataTest, RecordEntriesKeepTheirAddressesWhileListsGrow) {
  rusket::Ally* first = record.allyList.front().get();
  const Costume* costume = record.costumeList.front().get();
  // Entries are held by pointer, so a growing list moves its pointers and not the entries. If
  // costumes were stored directly in their list, a hundred appends would make it reallocate and
  // change the address kept above.
  for (int i = 0; i < 100; ++i) Append(record.buffList, Skill{});
  for (int i = 0; i < 100; ++i) Append(record.costumeList, Costume{});
  first->level = 3;
  EXPECT_EQ(record.allyList.front()->level, 3);
  EXPECT_EQ(record.costumeList.front().get(), costume);
  record.Save(false);
  EXPECT_EQ(Stored()["allyList"][0]["level"], 3);  // the save reads the entry the row changed
}

TEST(RecordsTest, SetDataRules) {
  // No fixture has loaded the tables for this plain TEST, so it does so itself.
  rusket::BalanceManager::LoadDataAll();
  Skill buff;
  buff.skilltime(30.5f);
  buff.power(7);
  buff.SetData(100, 1);  // the thief guard has no table: only ID and level change
  EXPECT_EQ(buff.ID, 100);
  EXPECT_EQ(buff.level, 1);
  EXPECT_EQ(buff.skilltime(), 30.5f);
  EXPECT_EQ(buff.power(), 7);
  EXPECT_EQ(buff.kind(), static_cast<Skill::KIND>(100));

  Skill zone;
  zone.SetData(3, 2);
  EXPECT_EQ(zone.kind(), Skill::KIND::ZONEUP);
  EXPECT_EQ(zone.data.level, 2);
  EXPECT_EQ(zone.GetData(2)->power, zone.power());

  rusket::Ally ally;
  ally.isLive = true;
  ally.isSleep = true;
  // At level 0, ID 12 is locked while ID 3 below is not. SetData also clears isLive and takes
  // remainTime from table 11, one below the ID.
  ally.SetData(12, 0);
  EXPECT_TRUE(ally.isLock);
  EXPECT_FALSE(ally.isLive);
  EXPECT_TRUE(ally.isSleep);  // other flags stay
  EXPECT_EQ(ally.remainTime, rusket::BalanceManager::GetUnitData(11, 0)->coolTime);
  rusket::Ally low;
  low.SetData(3, 0);
  EXPECT_FALSE(low.isLock);
  low.isLive = true;
  EXPECT_FALSE(low.GetLive());  // live but not hired
  low.level = 1;
  EXPECT_TRUE(low.GetLive());

  const rusket::Statistics fresh;
  EXPECT_EQ(fresh.TopLevel, 1);
  EXPECT_EQ(fresh.TotalCoin, "0");
  EXPECT_EQ(Field{}.isLock, true);
}

TEST(RecordsTest, TransIdMapsPlatformIdentifiersToMissionNumbers) {
  struct Case {
    const char* id;
    const char* expected;
  };
  // The suffix a20 gives 20, but a21 lies past the twenty missions and comes back unchanged, as do
  // the empty string and unknown text.
  for (const Case c :
       {Case{"rusket.a7", "7"}, Case{"rusket.a20", "20"}, Case{"7", "7"}, Case{"CgkIrusket03EAIQ", "3"},
        Case{"rusket.a21", "rusket.a21"}, Case{"", ""}, Case{"something else", "something else"}})
    EXPECT_EQ(Achievement::TransID(c.id), c.expected) << c.id;
}

}  // namespace
