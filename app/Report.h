#pragma once
// Frame-time figures of a run, printed by --report.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rusket {

/// Frame times in constant memory, however long the run: the mean and the largest exactly, the
/// median and the 99th percentile from a histogram of half-percent-wide bins.
class FrameStats {
 public:
  FrameStats();
  void Add(double microseconds);
  std::uint64_t Frames() const { return count_; }
  /// {"median": .., "p99": .., "max": .., "mean": ..} in microseconds per frame.
  nlohmann::json Summary() const;

 private:
  double Quantile(double q) const;

  std::vector<std::uint64_t> bins_;
  std::uint64_t count_ = 0;
  double sum_ = 0;
  double min_ = 0;
  double max_ = 0;
};

/// Seconds from launch to the first drawn frame and to the first frame of the game screen.
class StartupTimes {
 public:
  using Clock = std::chrono::steady_clock;
  explicit StartupTimes(Clock::time_point launch) : launch_(launch) {}
  /// After a frame was drawn while `scene` was the active scene.
  void FrameDrawn(std::string_view scene, std::string_view gameScene, Clock::time_point at = Clock::now());
  /// {"firstFrameSeconds": .., "gameScreenSeconds": ..}; null for what has not happened yet.
  nlohmann::json Summary() const;

 private:
  Clock::time_point launch_;
  std::optional<double> firstFrame_;
  std::optional<double> gameScreen_;
};

}  // namespace rusket
