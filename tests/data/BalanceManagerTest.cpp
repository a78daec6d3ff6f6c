/*
 * Checks how BalanceManager turns balance tables into typed records, and what it prints when a
 * table, row or column is absent. Before each test the fixture writes four small tables into a
 * temporary resource folder and loads everything. Tests that need other data write a table of
 * their own and call its load function before looking anything up. Expected errors are captured
 * from stderr and compared word for word, so a change of wording in the manager must be made here
 * too.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempResources.h"
#include "data/BalanceManager.h"

namespace rusket {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using Ally = BalanceManager::Ally_Key;
using Skill = BalanceManager::Skill_Key;

// Row l costs 100 * (l + 1) and has power 10 * l; the last row has cost -1. With 27 rows and
// "2.5", row 3 reads "3,400,30,2.5" and row 26 reads "26,-1,260,2.5".
std::string LevelTable(int rows, const char* cooltime) {
  std::string text = "Level,LevelCost,Power,Cooltime\n";
  for (int l = 0; l < rows; ++l)
    text += std::to_string(l) + "," + (l + 1 == rows ? "-1" : std::to_string(100 * (l + 1))) + "," +
            std::to_string(10 * l) + "," + cooltime + "\n";
  return text;
}

class BalanceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string prefix(BalanceManager::path);
    res.Write(prefix + "Ally1", LevelTable(27, "2.5"));
    res.Write(prefix + "Skill1",
              "Level,LevelCost,Power,Time,Cooltime,LevelLock\n"
              "0,0,0,0,0,0\n1,15,1,2.5,2.5,0\n2,-1,2,0,0,0\n");
    // The quotes in the second row keep "1,7" together as one cell, giving a Total that does not
    // parse as a number.
    res.Write(prefix + "Map",
              "Level,Coin,Coin2,Coin3,Coin4,Ruby,Booster,Cat,Bomb,Poison,Total\n"
              "1,70,10,5,1,1,3,4,3,3,100\n"
              "2,9,1,1,1,1,1,1,1,1,\"1,7\"\n");
    // Level 2 comes first on purpose of the lookup: taking the first row instead of the one for
    // level 1 would show. The weights of level 1 add up to 118, and buildings 12 to 16 at 40 each
    // bring that to the Total of 318.
    res.Write(prefix + "BuildPick",
              "Level,Build1,Build2,Build3,Build4,Build5,Build6,Build7,Build8,Build9,Build10,Build11,Total\n"
              "2,1,1,1,1,1,1,1,1,1,1,1,99\n"
              "1,10,8,8,6,10,6,6,6,12,6,40,318\n");
    // Loading everything reports the 20 tables this fixture does not provide.
    CaptureStderr();
    EXPECT_FALSE(BalanceManager::LoadDataAll());
    const std::string errors = GetCapturedStderr();
    EXPECT_NE(errors.find("cannot read \"CSV/Balance/Rusket Balance3 - B_Ally2\""), std::string::npos);
    // The closing quote is part of the search, as "B_Ally1" alone would also match the message for
    // Ally10.
    EXPECT_EQ(errors.find("B_Ally1\""), std::string::npos);
  }

  // Constructed before SetUp runs, so the resource root already points to the temporary folder
  // when the tables are written; its destructor restores the earlier root.
  testing::TempResources res;
};

TEST_F(BalanceManagerTest, LevelCountIsRowsMinusTwo) {
  // 27 rows give 25 and the 3 rows of Skill1 give 1. A table that is not loaded gives -1 and an
  // error.
  EXPECT_EQ(BalanceManager::GetAllyLevelCount(Ally::Ally1), 25);
  EXPECT_EQ(BalanceManager::GetSkillLevelCount(Skill::Skill1), 1);
  CaptureStderr();
  EXPECT_EQ(BalanceManager::GetAllyLevelCount(Ally::Ally2), -1);
  EXPECT_EQ(GetCapturedStderr(), "data error: no table \"Ally2\"\n");
}

TEST_F(BalanceManagerTest, AllyCooltimeIsWholeSecondsSkillTimesKeepFractions) {
  const auto unit = BalanceManager::GetUnitData(Ally::Ally1, 3);
  ASSERT_TRUE(unit);
  EXPECT_EQ(unit->level, 3);
  EXPECT_EQ(unit->levelCost, 400);
  EXPECT_EQ(unit->coinPower, 30);
  // The cell holds 2.5; the ally record drops the fraction, while the skill record below keeps it.
  EXPECT_EQ(unit->coolTime, 2.0f);
  EXPECT_EQ(BalanceManager::GetUnitData(0, 26)->levelCost, -1);  // by key value: ally ID minus 1

  const auto skill = BalanceManager::GetSkillData(Skill::Skill1, 1);
  ASSERT_TRUE(skill);
  EXPECT_EQ(skill->levelCost, 15);
  EXPECT_EQ(skill->time, 2.5f);
  EXPECT_EQ(skill->coolTime, 2.5f);
}

TEST_F(BalanceManagerTest, MapDataNeverReadsLevel) {
  const auto map = BalanceManager::GetMapData(1);
  ASSERT_TRUE(map);
  // The row is found by level 1, yet the field stays 0, so callers cannot learn the level from the
  // record.
  EXPECT_EQ(map->Level, 0);
  EXPECT_EQ(map->Coin, 70);
  EXPECT_EQ(map->Poison, 3);
  EXPECT_EQ(map->Total, 100);
  EXPECT_EQ(BalanceManager::GetMapData(2)->Total, 0);  // "1,7" is no number
}

TEST_F(BalanceManagerTest, PickWeightsOfBuildings12To16AreBuild11) {
  const auto pick = BalanceManager::GetBuilPickData();
  ASSERT_TRUE(pick);
  EXPECT_EQ(pick->Level, 1);
  EXPECT_EQ(pick->Build9, 12);
  EXPECT_EQ(pick->Total, 318);
  // The table has no columns beyond Build11, so IDs 12 to 16 answer with its weight; IDs outside 1
  // to 16 weigh 0.
  for (int id = 11; id <= 16; ++id) EXPECT_EQ(pick->Weight(id), 40) << id;
  EXPECT_EQ(pick->Weight(0), 0);
  EXPECT_EQ(pick->Weight(17), 0);
}

TEST_F(BalanceManagerTest, MissingTablesRowsAndColumnsAreDataErrors) {
  const std::string prefix(BalanceManager::path);
  res.Write(prefix + "Skill2", "Level,LevelCost,Power,Time,Cooltime\n0,10,1,1,1\n");
  // Loading succeeds without the LevelLock column; its absence is reported only when a record is
  // looked up.
  ASSERT_TRUE(BalanceManager::LoadSkillData(Skill::Skill2));
  CaptureStderr();
  EXPECT_FALSE(BalanceManager::GetUnitData(Ally::Ally1, 27));
  EXPECT_EQ(GetCapturedStderr(), "data error: table \"Ally1\" has no row \"27\"\n");
  CaptureStderr();
  EXPECT_FALSE(BalanceManager::GetSkillData(Skill::Skill2, 0));
  EXPECT_EQ(GetCapturedStderr(), "data error: table \"Skill2\" row \"0\" has no column \"LevelLock\"\n");
  CaptureStderr();
  EXPECT_FALSE(BalanceManager::GetSkillData(Skill::Skill5, 0));
  EXPECT_EQ(GetCapturedStderr(), "data error: no table \"Skill5\"\n");
  CaptureStderr();
  EXPECT_FALSE(BalanceManager::GetUnitData(15, 0));  // no ally 16
  EXPECT_EQ(GetCapturedStderr(), "data error: no table \"15\"\n");
  CaptureStderr();
  EXPECT_FALSE(BalanceManager::GetMapData(7));
  EXPECT_EQ(GetCapturedStderr(), "data error: table \"Map\" has no row \"7\"\n");
}

TEST_F(BalanceManagerTest, AReloadedTableIsReadAfreshNotFromEarlierLookups) {
  const std::string ally1 = std::string(BalanceManager::path) + "Ally1";
  ASSERT_EQ(BalanceManager::GetUnitData(Ally::Ally1, 3)->levelCost, 400);
  ASSERT_EQ(BalanceManager::GetUnitData(Ally::Ally1, 3)->levelCost, 400);  // a kept record

  // The new values differ from the old cost of 400 and cooldown of 2, so a record kept from before
  // the reload would be noticed.
  res.Write(ally1, "Level,LevelCost,Power,Cooltime\n3,7,8,9\n");
  ASSERT_TRUE(BalanceManager::LoadAllyData(Ally::Ally1));
  const auto reloaded = BalanceManager::GetUnitData(Ally::Ally1, 3);
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->levelCost, 7);
  EXPECT_EQ(reloaded->coolTime, 9.0f);

  // A reload that lacks a column is reported on every lookup, never answered from before.
  res.Write(ally1, "Level,LevelCost,Power\n3,7,8\n");
  ASSERT_TRUE(BalanceManager::LoadAllyData(Ally::Ally1));
  for (int i = 0; i < 2; ++i) {
    CaptureStderr();
    EXPECT_FALSE(BalanceManager::GetUnitData(Ally::Ally1, 3));
    EXPECT_EQ(GetCapturedStderr(), "data error: table \"Ally1\" row \"3\" has no column \"Cooltime\"\n");
  }
}

}  // namespace
}  // namespace rusket
