/*
 * Boils the recorded frame times down to median, p99, maximum and mean, working on a sorted copy.
 */
#include "Report.h"

#include <algorithm>
#include <numeric>

namespace rusket {

nlohmann::json FrameStats::Summary() const {
  if (micros_.empty()) return {{"median", 0}, {"p99", 0}, {"max", 0}, {"mean", 0}};
  std::vector<double> sorted = micros_;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) {
    // Adding 0.5 rounds to the nearest rank: with 4 samples the median index is 0.5 * 3 + 0.5 = 2,
    // the third smallest.
    const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
  };
  const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  return {{"median", at(0.5)}, {"p99", at(0.99)}, {"max", sorted.back()}, {"mean", mean}};
}

}  // namespace rusket
