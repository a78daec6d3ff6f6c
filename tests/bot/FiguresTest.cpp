// Numbers read back from the labels a player sees: the first number in the text, thousands
// separators included, whatever sign, currency or fraction is around it.

#include <gtest/gtest.h>

#include <string>

#include "bot/Figures.h"

namespace {

using rusket::bot::Number;
using rusket::bot::Padded;

TEST(FiguresTest, NumberIsTheFirstNumberInALabel) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1,730", 1730.0}, {"$10000", 10000.0}, {"+12", 12.0},       {"20/200", 20.0},   {"X2", 2.0},
      {"", 0.0},         {"none", 0.0},       {"1,2 and 3", 12.0}, {"Lv. 7 (8)", 7.0},
  };
  for (const auto& c : cases) EXPECT_EQ(Number(c.text), c.value) << c.text;
}

TEST(FiguresTest, PaddedFillsToTheWidthAndNeverCuts) {
  EXPECT_EQ(Padded(3, 2), "03");
  EXPECT_EQ(Padded(7, 3), "007");
  EXPECT_EQ(Padded(16, 2), "16");
  EXPECT_EQ(Padded(123, 2), "123");
}

}  // namespace
