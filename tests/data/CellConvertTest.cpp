/*
 * Runs one list of cell texts through the int, long and float conversions of both CSVData and
 * BalanceManager, which must agree; text that cannot be converted gives 0, not an error.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "data/BalanceManager.h"
#include "data/CSVData.h"

namespace rusket {
namespace {

TEST(CellConvert, ThreeConversions) {
  // The long conversion accepts whole-number text alone, while the int one also takes reals and
  // cuts the fraction: "2.7" gives 2 as int but 0 as long, and "1e3" gives 1000 and 0. A value
  // outside the target's range becomes 0 and does not wrap, as 2147483648 shows for int.
  const struct {
    const char* text;
    int asInt;
    std::int64_t asLong;
    float asFloat;
  } cases[] = {
      {"42", 42, 42, 42.0f},
      {"2.7", 2, 0, 2.7f},
      {"-3.9", -3, 0, -3.9f},
      {"abc", 0, 0, 0.0f},
      {"", 0, 0, 0.0f},
      {"0", 0, 0, 0.0f},
      {"0.9", 0, 0, 0.9f},
      {" 7 ", 7, 7, 7.0f},
      {"+5", 5, 5, 5.0f},
      {"+-5", 0, 0, 0.0f},
      {"1e3", 1000, 0, 1000.0f},
      {"12abc", 0, 0, 0.0f},
      {"1,000", 0, 0, 0.0f},
      {"2147483647", 2147483647, 2147483647, 2147483647.0f},
      {"2147483648", 0, 2147483648LL, 2147483648.0f},  // beyond 32 bits even as a real
      {"9000000000000000000", 0, 9000000000000000000LL, 9e18f},
      {"-1", -1, -1, -1.0f},
      {"nan", 0, 0, 0.0f},
      {"inf", 0, 0, 0.0f},
      {"1e60", 0, 0, 0.0f},  // no single-precision value
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CSVData::ObjectToInt(c.text), c.asInt);
    EXPECT_EQ(CSVData::ObjectToLong(c.text), c.asLong);
    EXPECT_FLOAT_EQ(CSVData::ObjectToFloat(c.text), c.asFloat);
    // The balance tables repeat the same rules.
    EXPECT_EQ(BalanceManager::ObjectToInt(c.text), c.asInt);
    EXPECT_EQ(BalanceManager::ObjectToLong(c.text), c.asLong);
    EXPECT_FLOAT_EQ(BalanceManager::ObjectToFloat(c.text), c.asFloat);
  }
}

}  // namespace
}  // namespace rusket
