// The tables that ship with the game: they load without a data error and answer every lookup the
// game makes, and they keep the invariants the game's rules rely on.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/BalanceManager.h"
#include "data/CSVData.h"

namespace rusket {
namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;
using Ally = BalanceManager::Ally_Key;
using Skill = BalanceManager::Skill_Key;

// Loads the real tables before each test and then requires the whole test body to run without a
// message on stderr. A lookup that fails is therefore caught in TearDown even if the test does not
// check its result.
class ShippedTables : public ::testing::Test {
 protected:
  void SetUp() override {
    CaptureStderr();
    const bool items = CSVData::LoadDataAll();
    const bool balance = BalanceManager::LoadDataAll();
    const std::string errors = GetCapturedStderr();
    // The captured text is added to the failure, since it would otherwise be lost with the
    // capture.
    ASSERT_TRUE(items && balance) << errors;
    ASSERT_EQ(errors, "");
    // Every lookup of the test body must be answered without a data error.
    CaptureStderr();
    // Set once the second capture is open. TearDown also runs after a failed SetUp, and reading a
    // capture that was not started would crash.
    capturing_ = true;
  }
  void TearDown() override {
    if (capturing_) {
      EXPECT_EQ(GetCapturedStderr(), "") << "a lookup reported a data error";
    }
  }

 private:
  bool capturing_ = false;
};

TEST_F(ShippedTables, ItemCataloguesAnswerEveryID) {
  for (int tier = 1; tier <= 5; ++tier) {
    // The store keys are numbered from 1, so the tier number converts directly.
    const auto pack = CSVData::GetPriceData(CSVData::KEY::Store, static_cast<CSVData::STORE_KEY>(tier));
    ASSERT_TRUE(pack) << tier;
    EXPECT_EQ(pack->Kind, StoreBase::KIND::Ruby);
    EXPECT_GT(pack->Count, 0);
    for (const std::string* price : {&pack->KRW, &pack->USD, &pack->JPY, &pack->CNY, &pack->THB})
      EXPECT_FALSE(price->empty()) << tier;
    EXPECT_FALSE(pack->GetSKU().empty());
  }

  // The count also serves as the highest ID, so adding a costume row needs the next free number
  // and matching name keys.
  const int costumes = CSVData::GetCostomeCount();
  EXPECT_GE(costumes, 10);
  for (int id = 1; id <= costumes; ++id) {  // SetList asks for 1 to the count: IDs must run without gaps
    const auto c = CSVData::GetCostumeData(id);
    ASSERT_TRUE(c) << id;
    EXPECT_GT(c->priceValue, 0);
    EXPECT_EQ(c->nameKey, "Name_Costume" + std::to_string(id));
    EXPECT_EQ(c->detailKey, "Name_Costume" + std::to_string(id) + "_Detail");
    EXPECT_FALSE(c->iconName.empty());
    EXPECT_FALSE(c->spriteName.empty());
  }

  EXPECT_EQ(CSVData::GetFieldCount(), 6);
  const int speeds[] = {100, 120, 140, 160, 180, 200};
  // Starts below zero so that the first field may cost 0; from there each price must be higher
  // than the one before.
  int lastPrice = -1;
  for (int id = 1; id <= 6; ++id) {
    const auto f = CSVData::GetFieldData(id);
    ASSERT_TRUE(f) << id;
    EXPECT_EQ(f->railSpeed, speeds[id - 1]);
    EXPECT_EQ(f->priceKind, FieldBase::PRICE_KIND::COIN);  // the boss battle charges coins
    EXPECT_GT(f->priceValue, lastPrice);
    lastPrice = f->priceValue;
    EXPECT_EQ(f->nameKey, "Name_Map" + std::to_string(id));
  }

  for (int id = 1; id <= 16; ++id) {
    const auto b = CSVData::GetBuildData(id);
    ASSERT_TRUE(b) << id;
    EXPECT_EQ(b->priceKind, BuildBase::PRICE_KIND::CONTRACT);
    EXPECT_GT(b->coinPower, 0);
    EXPECT_GT(b->_cooltime, 0);
    EXPECT_EQ(b->nameKey, "Name_Build" + std::to_string(id));
  }
}

// Every level the game can reach or look ahead to: 0 up to the terminal row, which alone has -1.
template <typename Get>
std::int64_t CheckLevels(int top, Get get, const std::string& name) {
  // Summed in 64 bits so that a total too large for 32 bits is still measured correctly by the
  // callers' checks.
  std::int64_t total = 0;
  // With a top level of 3 this visits 0 to 4, and row 4 must be the terminal one.
  for (int level = 0; level <= top + 1; ++level) {
    const auto row = get(level);
    EXPECT_TRUE(row) << name << " level " << level;
    // A missing row is reported and skipped, so the remaining levels are still checked.
    // ASSERT_TRUE is no option here, because it needs a function returning void.
    if (!row) continue;
    EXPECT_EQ(row->level, level) << name;
    if (level == top + 1) {
      EXPECT_EQ(row->levelCost, -1) << name;
    } else {
      EXPECT_GE(row->levelCost, 0) << name << " level " << level;
      // The terminal -1 is a marker and not a price, so it stays out of the total.
      total += row->levelCost;
    }
  }
  return total;
}

TEST_F(ShippedTables, AllyTablesCoverEveryLevel) {
  std::int64_t allyTotal = 0;
  // Starting at 0 makes the first ally's hire price positive as well.
  int lastHire = 0;
  // The enum counts from 0 but the names in messages count from 1: key 0 is reported as Ally1.
  for (int i = 0; i < 15; ++i) {
    const Ally key = static_cast<Ally>(i);
    const int top = BalanceManager::GetAllyLevelCount(key);
    ASSERT_GT(top, 0);
    allyTotal += CheckLevels(
        top, [&](int l) { return BalanceManager::GetUnitData(key, l); }, "Ally" + std::to_string(i + 1));
    // The cost in the level 0 row is the price of hiring the ally.
    const auto hire = BalanceManager::GetUnitData(key, 0);
    EXPECT_GT(hire->levelCost, lastHire) << "hire prices rise";
    lastHire = hire->levelCost;
    // Power and cooldown are required from level 1 on; level 0 is the ally before it is hired.
    for (int l = 1; l <= top; ++l) {
      EXPECT_GT(BalanceManager::GetUnitData(key, l)->coinPower, 0);
      EXPECT_GT(BalanceManager::GetUnitData(key, l)->coolTime, 0);
    }
  }
  EXPECT_LT(allyTotal, INT32_MAX) << "the record sums ally prices in 32 bits";
}

TEST_F(ShippedTables, SkillTablesCoverEveryLevel) {
  std::int64_t skillTotal = 0;
  // Covers keys 0 to 4, which are Skill1 to Skill5 in messages; Skill6 is checked separately
  // below.
  for (int s = 0; s < 5; ++s) {
    const Skill key = static_cast<Skill>(s);
    const int top = BalanceManager::GetSkillLevelCount(key);
    skillTotal += CheckLevels(
        top, [&](int l) { return BalanceManager::GetSkillData(key, l); }, "Skill" + std::to_string(s + 1));
  }
  EXPECT_LT(skillTotal, INT32_MAX) << "the record sums skill prices in 32 bits";
  EXPECT_GE(BalanceManager::GetSkillLevelCount(Skill::Skill1), 200);

  // Skill 6 is the rebirth button: level 0 with a next row that is not terminal, so it is offered.
  const auto rebirth0 = BalanceManager::GetSkillData(Skill::Skill6, 0);
  const auto rebirth1 = BalanceManager::GetSkillData(Skill::Skill6, 1);
  ASSERT_TRUE(rebirth0 && rebirth1);
  // A cost of -1 in row 1 would mark it as terminal.
  EXPECT_NE(rebirth1->levelCost, -1);
  EXPECT_EQ(rebirth0->levelCost, 0);
}

TEST_F(ShippedTables, HeroPowerRisesAndBuffsLast) {
  int last = 0;
  for (int l = 1; l <= BalanceManager::GetSkillLevelCount(Skill::Skill1); ++l) {
    const auto hero = BalanceManager::GetSkillData(Skill::Skill1, l);
    // Equal power on neighbouring levels is accepted; a drop is not.
    EXPECT_GE(hero->power, last) << l;
    last = hero->power;
  }
  // Starts at 1 to leave out Skill1, whose rows are checked for power above. The messages print s
  // + 1, so key 1 reads as skill 2.
  for (int s = 1; s < 5; ++s) {
    const Skill key = static_cast<Skill>(s);
    for (int l = 1; l <= BalanceManager::GetSkillLevelCount(key); ++l) {
      const auto buff = BalanceManager::GetSkillData(key, l);
      EXPECT_GT(buff->time, 0) << s + 1 << " level " << l;
      // A cooldown equal to the duration fails too; it has to be strictly longer.
      EXPECT_GT(buff->coolTime, buff->time) << s + 1 << " level " << l;
    }
  }
}

// Total is stored in the data next to the weights, so changing one weight in a table means
// changing its Total as well.
TEST_F(ShippedTables, WeightsAddUpToTheirTotals) {
  for (int field = 1; field <= 6; ++field) {
    const auto m = BalanceManager::GetMapData(field);
    ASSERT_TRUE(m) << field;
    EXPECT_EQ(m->Coin + m->Coin2 + m->Coin3 + m->Coin4 + m->Ruby + m->Booster + m->Cat + m->Bomb + m->Poison,
              m->Total)
        << field;
  }
  const auto pick = BalanceManager::GetBuilPickData();
  ASSERT_TRUE(pick);
  int sum = 0;
  for (int id = 1; id <= 16; ++id) {
    // A weight of 0 is refused, as it would leave that build without a share of the total.
    EXPECT_GT(pick->Weight(id), 0) << id;
    sum += pick->Weight(id);
  }
  EXPECT_EQ(sum, pick->Total);
}

}  // namespace
}  // namespace rusket
