#include "Report.h"

#include <algorithm>
#include <cmath>

namespace rusket {

namespace {

// Bin i holds times in [kLow * kRatio^(i-1), kLow * kRatio^i); bin 0 everything below kLow and
// the last everything above the range.
constexpr double kLow = 0.01;  // microseconds
constexpr double kRatio = 1.005;
constexpr std::size_t kBins = 5600;  // up to about 3 hours a frame

std::size_t BinOf(double micros) {
  if (!(micros >= kLow)) return 0;
  const double i = std::floor(std::log(micros / kLow) / std::log(kRatio)) + 1;
  return std::min(static_cast<std::size_t>(std::min(i, static_cast<double>(kBins - 1))), kBins - 1);
}

double UpperEdge(std::size_t bin) { return kLow * std::pow(kRatio, static_cast<double>(bin)); }

}  // namespace

FrameStats::FrameStats() : bins_(kBins, 0) {}

void FrameStats::Add(double microseconds) {
  if (!std::isfinite(microseconds)) return;
  ++bins_[BinOf(microseconds)];
  min_ = count_ == 0 ? microseconds : std::min(min_, microseconds);
  max_ = count_ == 0 ? microseconds : std::max(max_, microseconds);
  ++count_;
  sum_ += microseconds;
}

double FrameStats::Quantile(double q) const {
  // The frame at this rank of the sorted times, as the exact figure was taken.
  const auto rank = static_cast<std::uint64_t>(q * static_cast<double>(count_ - 1) + 0.5);
  std::uint64_t seen = 0;
  for (std::size_t i = 0; i < bins_.size(); ++i) {
    seen += bins_[i];
    if (seen > rank) return i + 1 == bins_.size() ? max_ : std::clamp(UpperEdge(i), min_, max_);
  }
  return max_;
}

nlohmann::json FrameStats::Summary() const {
  if (count_ == 0) return {{"median", 0}, {"p99", 0}, {"max", 0}, {"mean", 0}};
  return {{"median", Quantile(0.5)},
          {"p99", Quantile(0.99)},
          {"max", max_},
          {"mean", sum_ / static_cast<double>(count_)}};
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
