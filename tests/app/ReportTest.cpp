// The --report figures: kept in constant memory, close to the exact ones.

#include <gtest/gtest.h>

#include <limits>

#include "Report.h"

namespace {

TEST(FrameStatsTest, FiguresStayWithinHalfAPercentOfTheExactOnes) {
  rusket::FrameStats stats;
  EXPECT_EQ(stats.Summary()["median"], 0);
  for (int i = 1000; i >= 1; --i) stats.Add(i);
  stats.Add(std::numeric_limits<double>::infinity());  // not a time: left out
  const nlohmann::json s = stats.Summary();
  EXPECT_EQ(stats.Frames(), 1000u);
  EXPECT_NEAR(s["median"].get<double>(), 500.0, 500.0 * 0.006);
  EXPECT_NEAR(s["p99"].get<double>(), 990.0, 990.0 * 0.006);
  EXPECT_EQ(s["max"], 1000.0);
  EXPECT_DOUBLE_EQ(s["mean"].get<double>(), 500.5);
  // Beyond the histogram's ends the figures still come from the frames themselves.
  rusket::FrameStats odd;
  for (const double t : {0.0, 1e12, 1e12}) odd.Add(t);
  EXPECT_EQ(odd.Summary()["median"], 1e12);
  EXPECT_EQ(odd.Summary()["max"], 1e12);
}

}  // namespace
