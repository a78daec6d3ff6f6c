#pragma once
// Frame-time figures of a run, printed by --report.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rusket {

class FrameStats {
 public:
  void Reserve(std::size_t frames) { micros_.reserve(frames); }
  void Add(double microseconds) { micros_.push_back(microseconds); }
  std::size_t Frames() const { return micros_.size(); }
  /// {"median": .., "p99": .., "max": .., "mean": ..} in microseconds per frame.
  nlohmann::json Summary() const;

 private:
  std::vector<double> micros_;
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
