/*
 * Checks how statistics become display text, first through two static formatters given plain
 * values, then through Lines, which turns a player record into numbered rows. The row tests load a
 * new game first, and the second one sets statistics by hand before asking for the rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Calendar.h"
#include "state/StateFixture.h"
#include "state/StatisticsData.h"

namespace {

using rusket::StatisticsData;

TEST(StatisticsFormatTest, CoinTotalsAndPlayTimes) {
  struct Coin {
    const char* digits;
    const char* shown;
  };
  // Totals are grouped up to the largest signed 64-bit value; from one above it the digits come
  // back as they are.
  for (const Coin c : {Coin{"0", "0"}, Coin{"12345678", "12,345,678"},
                       Coin{"9223372036854775807", "9,223,372,036,854,775,807"},
                       Coin{"9223372036854775808", "9223372036854775808"},
                       Coin{"123456789012345678901234567890", "123456789012345678901234567890"}})
    EXPECT_EQ(StatisticsData::CoinTotal(c.digits), c.shown) << c.digits;
  struct Played {
    double seconds;
    const char* shown;
  };
  // Seconds are cut off, not rounded: 59.9 still shows 00:00.
  for (const Played p :
       {Played{0, "00day 00:00"}, Played{86400 + 3600 + 60 + 1, "01day 01:01"}, Played{59.9, "00day 00:00"},
        Played{100 * 86400.0 + 23 * 3600 + 59 * 60, "100day 23:59"}})
    EXPECT_EQ(StatisticsData::PlayTime(p.seconds), p.shown) << p.seconds;
}

class StatisticsLinesTest : public rktest::StateTest {};

TEST_F(StatisticsLinesTest, ANewGameShowsLevelOneAndZeroesInTheirOrder) {
  record.LoadAll();
  const auto lines = StatisticsData::Lines(record);
  ASSERT_EQ(lines.size(), 21u);
  int expected = 1;
  for (const StatisticsData& line : lines) {
    // The 21 rows therefore carry IDs 1 to 20 and 22.
    if (expected == 21) ++expected;  // there is no line 21
    EXPECT_EQ(line.ID, expected);
    EXPECT_EQ(line.namekey, "Statistics_Name" + std::to_string(expected));
    const char* shown = line.ID == 17 ? "1" : line.ID == 20 ? "00day 00:00" : "0";
    if (line.ID != 19) {
      EXPECT_EQ(line.value, shown) << line.ID;
    }
    ++expected;
  }
}

TEST_F(StatisticsLinesTest, TheFirstStartShowsYearMonthAndDay) {
  record.LoadAll();
  // The fifth of March, as the clock counts: local seconds since 1970.
  record.statistics.StartTime = rusket::DateTime{2024, 3, 5, 9, 30, 0}.ToSeconds();
  record.statistics.TotalGetRuby = 1234;
  const auto lines = StatisticsData::Lines(record);
  // Position 18 is the row with ID 19. The month is padded to two digits, the day is not.
  EXPECT_EQ(lines[18].value, "2024.03.5");
  EXPECT_EQ(lines[1].value, "1,234");
}

}  // namespace
