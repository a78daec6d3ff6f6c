#include "Report.h"

#include <algorithm>
#include <numeric>

namespace rusket {

nlohmann::json FrameStats::Summary() const {
  if (micros_.empty()) return {{"median", 0}, {"p99", 0}, {"max", 0}, {"mean", 0}};
  std::vector<double> sorted = micros_;
  std::sort(sorted.begin(), sorted.end());
  auto at = [&](double q) {
    const auto i = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
  };
  const double mean = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(sorted.size());
  return {{"median", at(0.5)}, {"p99", at(0.99)}, {"max", sorted.back()}, {"mean", mean}};
}

void StartupTimes::FrameDrawn(std::string_view scene, std::string_view gameScene, Clock::time_point at) {
  const double seconds = std::chrono::duration<double>(at - launch_).count();
  if (!firstFrame_) firstFrame_ = seconds;
  if (!gameScreen_ && scene == gameScene) gameScreen_ = seconds;
}

nlohmann::json StartupTimes::Summary() const {
  auto value = [](const std::optional<double>& v) { return v ? nlohmann::json(*v) : nlohmann::json(); };
  return {{"firstFrameSeconds", value(firstFrame_)}, {"gameScreenSeconds", value(gameScreen_)}};
}

}  // namespace rusket
