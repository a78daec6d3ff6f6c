/*
 * Checks how the item tables become typed records: the fixture writes four small CSV tables into a
 * temporary resource root, loads them through CSVData, and its tests look records up by key. The
 * tables are static state of CSVData, so what one test loads outlives that test, and SetUp writes
 * and loads again before the next. A failed lookup gives an empty result and one line on stderr,
 * which the error tests capture and compare word for word. The plain tests at the end need no
 * files and check an emptied field list and two record types directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "TempResources.h"
#include "data/CSVData.h"

namespace rusket {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class CSVDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tier3 carries a kind that the conversion does not take from the table, and Tier4 ends after
    // Count. The short row does not make loading fail; it shows up when Tier4 is looked up and
    // Bonus is missing.
    res.Write("CSV/Data/Rusket Table - Store",
              "Name,Android_ID,iOS_ID,Kind,Count,Bonus,KRW,USD,JPY,CNY,THB\n"
              "Tier1,and.1,ios.1,Ruby,100,5,\"₩1,200\",$0.99,¥120,¥6,฿35\n"
              "Tier2,and.2,ios.2,Coin,550,0,a,b,c,d,e\n"
              "Tier3,and.3,ios.3,Skill1,1,0,a,b,c,d,e\n"
              "Tier4,and.4,ios.4,Ruby,1\n");
    // The three rows give the price kind as an exact name, a blank and a lower-case name. The
    // price in row 2 does not fit in 32 bits, and its name arrives wrapped in several quotes.
    res.Write("CSV/Data/Rusket Table - Costume",
              "ID,Index,Kind,Price,IconName,SpriteName,NameKey,DetailKey\n"
              "1,3,RUBY,300,icon_c1,c1,Name_Costume1,Name_Costume1_Detail\n"
              "2,1,,9000000000,icon_c2,c2,\"\"\"Name_Costume2\"\"\",Name_Costume2_Detail\n"
              "3,2,ruby,7,i,s,n,d\n");
    res.Write("CSV/Data/Rusket Table - Field",
              "ID,ItemLevel,RailSpeed,PriceKind,PriceValue,IconName,IconLockName,NameKey,DetailKey\n"
              "1,1,100,,0,icon_map01,icon_map01_lock,Name_Map1,Name_Map1_Detail\n"
              "2,2,120,RUBY,2.5,icon_map02,icon_map02_lock,Name_Map2,Name_Map2_Detail\n");
    // Key 2 occurs twice with different values in almost every column, so a lookup shows which of
    // the two rows was kept.
    res.Write("CSV/Data/Rusket Table - Build",
              "ID,CoinPower,Cooltime,PriceKind,PriceValue,IconName,SpriteName,NameKey,DetailKey\n"
              "1,800,95,,1,icon_build01,build01,Name_Build1,Name_Build1_Detail\n"
              "2,900,60,COIN,3,icon_build02,build02,Name_Build2,Name_Build2_Detail\n"
              "2,1000,65,CONTRACT,4,icon_build02,build02b,Name_Build2,Name_Build2_Detail\n");
    // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on loaded
    // tables.
    ASSERT_TRUE(CSVData::LoadDataAll());
  }

  // Built before SetUp runs and destroyed after the test, so the temporary root is in force for
  // the loads inside test bodies too.
  testing::TempResources res;
};

TEST_F(CSVDataTest, StoreRecordsComeFromTheTierRows) {
  const auto tier1 = CSVData::GetPriceData(CSVData::KEY::Store, CSVData::STORE_KEY::Tier1);
  ASSERT_TRUE(tier1);
  // The Store table has no ID column, and none for the icon or the price kind checked below; the
  // record gets these without a cell of that name.
  EXPECT_EQ(tier1->ID, 1);
  EXPECT_EQ(tier1->Kind, StoreBase::KIND::Ruby);
  EXPECT_EQ(tier1->Count, 100);
  EXPECT_EQ(tier1->Bonus, 5);
  EXPECT_EQ(tier1->KRW, "₩1,200");
  EXPECT_EQ(tier1->THB, "฿35");
  EXPECT_EQ(tier1->iconName, "pic_shop_ruby");
  EXPECT_EQ(tier1->priceKind, StoreBase::PRICE_KIND::COIN);
  EXPECT_EQ(tier1->priceValue, 0);
  // The SKU here is the Android_ID cell, not the iOS_ID one.
  EXPECT_EQ(tier1->GetSKU(), "and.1");

  EXPECT_EQ(CSVData::GetPriceData(CSVData::KEY::Store, CSVData::STORE_KEY::Tier2)->Kind,
            StoreBase::KIND::Coin);
  // Only "Ruby" and "Coin" set the kind from the table.
  EXPECT_EQ(CSVData::GetPriceData(CSVData::KEY::Store, CSVData::STORE_KEY::Tier3)->Kind,
            StoreBase::KIND::Ruby);
}

// The default differs by table: a kind that is blank or not matched becomes COIN for costumes and
// fields, but CONTRACT for builds.
TEST_F(CSVDataTest, PriceKindsFallBackToTheTableDefault) {
  EXPECT_EQ(CSVData::GetCostumeData(1)->priceKind, CostumeBase::PRICE_KIND::RUBY);
  EXPECT_EQ(CSVData::GetCostumeData(2)->priceKind, CostumeBase::PRICE_KIND::COIN);
  EXPECT_EQ(CSVData::GetCostumeData(3)->priceKind, CostumeBase::PRICE_KIND::COIN);  // case-sensitive
  EXPECT_EQ(CSVData::GetFieldData(1)->priceKind, FieldBase::PRICE_KIND::COIN);
  EXPECT_EQ(CSVData::GetFieldData(2)->priceKind, FieldBase::PRICE_KIND::RUBY);
  EXPECT_EQ(CSVData::GetBuildData(1)->priceKind, BuildBase::PRICE_KIND::CONTRACT);
}

TEST_F(CSVDataTest, RecordsConvertTheirCells) {
  const auto costume = CSVData::GetCostumeData(2);
  ASSERT_TRUE(costume);
  EXPECT_EQ(costume->ID, 2);
  EXPECT_EQ(costume->index, 1);
  EXPECT_EQ(costume->priceValue, 9000000000LL);  // costume prices are 64-bit
  EXPECT_EQ(costume->nameKey, "Name_Costume2");  // every surrounding quote removed
  EXPECT_EQ(costume->spriteName, "c2");

  const auto field = CSVData::GetFieldData(2);
  ASSERT_TRUE(field);
  EXPECT_EQ(field->railSpeed, 120);
  EXPECT_EQ(field->itemLevel, 2);
  // The cell holds 2.5; the conversion to int cuts the fraction off.
  EXPECT_EQ(field->priceValue, 2);
  EXPECT_EQ(field->iconLockName, "icon_map02_lock");

  const auto build = CSVData::GetBuildData(2);  // the later row of two with key 2
  ASSERT_TRUE(build);
  EXPECT_EQ(build->coinPower, 1000);
  EXPECT_EQ(build->_cooltime, 65);
  // buildName is filled from the SpriteName column, while IconName is the same in both rows with
  // key 2.
  EXPECT_EQ(build->buildName, "build02b");
  EXPECT_FALSE(build->isShow);
}

TEST_F(CSVDataTest, CountsRows) {
  EXPECT_EQ(CSVData::GetCostomeCount(), 3);
  EXPECT_EQ(CSVData::GetFieldCount(), 2);
}

TEST_F(CSVDataTest, DataErrorsReportTheTableAndKeyAndGiveNoRecord) {
  // Capture is restarted around each lookup so that each message is compared alone.
  CaptureStderr();
  EXPECT_FALSE(CSVData::GetCostumeData(9));
  EXPECT_EQ(GetCapturedStderr(), "data error: table \"Costume\" has no row \"9\"\n");
  CaptureStderr();
  // The row has five cells, Name to Count, so Bonus is the first column the record asks for and
  // does not find.
  EXPECT_FALSE(CSVData::GetPriceData(CSVData::KEY::Store, CSVData::STORE_KEY::Tier4));
  EXPECT_EQ(GetCapturedStderr(), "data error: table \"Store\" row \"Tier4\" has no column \"Bonus\"\n");
  CaptureStderr();
  // The costume table is loaded at this point, yet price lookups do not reach it and report it as
  // absent.
  EXPECT_FALSE(CSVData::GetPriceData(CSVData::KEY::Costume, CSVData::STORE_KEY::Tier1));
  EXPECT_EQ(GetCapturedStderr(), "data error: no table \"Costume\"\n");
}

TEST_F(CSVDataTest, AnUnreadableTableIsDroppedNotKeptStale) {
  // SetUp has already loaded this table, so a loader that left the old rows in place on failure
  // would still answer the lookups below.
  std::filesystem::remove(rk::Resources::Root() / "CSV/Data/Rusket Table - Field.csv");
  CaptureStderr();
  EXPECT_FALSE(CSVData::LoadFieldData(CSVData::KEY::Field));
  EXPECT_EQ(GetCapturedStderr(), "data error: cannot read \"CSV/Data/Rusket Table - Field\"\n");
  // -1 means that no table is loaded.
  EXPECT_EQ(CSVData::GetFieldCount(), -1);
  CaptureStderr();
  EXPECT_FALSE(CSVData::GetFieldData(1));
  EXPECT_EQ(GetCapturedStderr(), "data error: no table \"Field\"\n");
}

TEST_F(CSVDataTest, ReloadReplacesTablesAndKeepsEarlierRecords) {
  // Held across the reload to show that a record does not depend on the table it came from: it
  // still reads 800 while a new lookup reads 5.
  const auto before = CSVData::GetBuildData(1);
  res.Write("CSV/Data/Rusket Table - Build",
            "ID,CoinPower,Cooltime,PriceKind,PriceValue,IconName,SpriteName,NameKey,DetailKey\n"
            "1,5,5,,1,i,s,n,d\n");
  ASSERT_TRUE(CSVData::LoadDataAll());
  EXPECT_EQ(before->coinPower, 800);
  EXPECT_EQ(CSVData::GetBuildData(1)->coinPower, 5);
  CaptureStderr();
  EXPECT_FALSE(CSVData::GetBuildData(2));
  // Ends the capture and drops the expected message; gtest allows one stderr capture at a time, so
  // a capture left open would break the next one.
  GetCapturedStderr();
}

TEST(CSVDataBeforeLoad, FieldCountIsMinusOne) {
  // The list is static and may still hold rows from an earlier test, so it is emptied to stand for
  // the state before loading.
  CSVData::FieldList.clear();
  EXPECT_EQ(CSVData::GetFieldCount(), -1);
}

TEST(BuildBase, CooltimeCutRoundsUp) {
  // The cut is a percentage, and the seconds taken off are rounded up. 10% of 95 is 9.5, taken as
  // 10, which leaves 85; 1% of 60 is 0.6, taken as 1, which leaves 59. A time of 1 can thus drop
  // to 0 with a cut of just 1%.
  const struct {
    int authored, cut, expected;
  } cases[] = {{95, 10, 85}, {95, 0, 95}, {100, 10, 90}, {60, 1, 59}, {1, 1, 0}, {0, 10, 0}};
  for (const auto& c : cases) {
    BuildBase b;
    b.SetCooltime(c.authored);
    EXPECT_EQ(b.CooltimeWithCut(c.cut), c.expected) << c.authored << " cut " << c.cut;
  }
}

TEST(StoreBase, KindAndPriceKindTextsChangeOnlyOnExactNames) {
  // The starting kinds differ from what the inexact texts would select, so a match that ignored
  // case would be noticed.
  StoreBase s(10, StoreBase::KIND::Skill1, 300, StoreBase::PRICE_KIND::RUBY, 30, "pic_skill_auto");
  s.SetKind("ruby");
  s.SetPriceKind("Coin");
  EXPECT_EQ(s.Kind, StoreBase::KIND::Skill1);
  EXPECT_EQ(s.priceKind, StoreBase::PRICE_KIND::RUBY);
  s.SetKind("Coin");
  s.SetPriceKind("CONTRACT");
  EXPECT_EQ(s.Kind, StoreBase::KIND::Coin);
  EXPECT_EQ(s.priceKind, StoreBase::PRICE_KIND::CONTRACT);
  const StoreBase copy = s.Clone();
  EXPECT_EQ(copy.iconName, "pic_skill_auto");
  EXPECT_EQ(copy.Count, 300);
}

}  // namespace
}  // namespace rusket
