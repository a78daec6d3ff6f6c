/*
 * Pins down number helpers that stop at the ends of a type instead of overflowing. The
 * expectations fall into three groups: integer arithmetic and counting, a booking function that
 * keeps a balance at zero or above and returns what it really moved, and float conversions that
 * turn infinities into finite limits and NaN into a chosen value.
 */
#include "engine/Saturate.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(SaturateTest, IntegerArithmeticStopsAtTheEnds) {
  EXPECT_EQ(rk::SaturatingAdd(kMax64, std::int64_t{1}), kMax64);
  EXPECT_EQ(rk::SaturatingAdd(kMin64, std::int64_t{-1}), kMin64);
  // 0 - kMin is 2^31, one more than an int holds, so the result stays at kMax.
  EXPECT_EQ(rk::SaturatingSub(0, kMin), kMax);
  EXPECT_EQ(rk::SaturatingSub(kMin, 1), kMin);
  EXPECT_EQ(rk::SaturatingMul(20, kMax), kMax);
  EXPECT_EQ(rk::SaturatingMul(-20, kMax), kMin);
  EXPECT_EQ(rk::SaturatingMul(3, 4), 12);
  int counter = kMax - 1;
  // The first call reaches kMax; the second must leave it there, not wrap to kMin.
  rk::Count(counter);
  rk::Count(counter);
  EXPECT_EQ(counter, kMax);
}

TEST(SaturateTest, BookingKeepsABalanceWithinZeroAndTheTop) {
  struct Case {
    std::int64_t balance, amount, after, booked;
  };
  // Booked is the part of the amount that took effect: 10 - 30 empties the balance and books -10.
  // A negative balance counts as zero first, so -7 + 3 ends at 3 and books 3.
  for (const Case c : {Case{10, 5, 15, 5}, Case{10, -30, 0, -10}, Case{kMax64, 1, kMax64, 0},
                       Case{5, kMin64, 0, -5}, Case{-7, 3, 3, 3}}) {
    std::int64_t balance = c.balance;
    EXPECT_EQ(rk::Book(balance, c.amount), c.booked) << c.balance << " + " << c.amount;
    EXPECT_EQ(balance, c.after) << c.balance << " + " << c.amount;
  }
}

TEST(SaturateTest, FloatConversionsClamp) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(rk::ClampToInt<std::int64_t>(1e308), kMax64);
  EXPECT_EQ(rk::ClampToInt<std::int64_t>(9223372036854775807.0), kMax64);  // rounds to 2^63
  EXPECT_EQ(rk::ClampToInt<std::int64_t>(-inf), kMin64);
  EXPECT_EQ(rk::ClampToInt<int>(nan), 0);
  EXPECT_EQ(rk::ClampToInt<int>(3.4e38f), kMax);
  EXPECT_EQ(rk::ClampToInt<int>(2147483520.f), 2147483520);  // the largest float below 2^31
  EXPECT_EQ(rk::ClampToInt<int>(-2.9), -2);
  EXPECT_EQ(rk::ClampToFloat(1e300), std::numeric_limits<float>::max());
  EXPECT_EQ(rk::ClampToFloat(-inf), -std::numeric_limits<float>::max());
  EXPECT_EQ(rk::Finite(inf), std::numeric_limits<double>::max());
  EXPECT_EQ(rk::Finite(nan, 4.0), 4.0);
}

}  // namespace
