#pragma once
// Frame-time figures of a run, printed by --report.

#include <cstdint>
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

}  // namespace rusket
