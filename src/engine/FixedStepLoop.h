#pragma once
// Real time in fixed steps: an accumulator of elapsed time runs several updates when the display
// is slow and none when it is fast, catching up at most a quarter second at once; a pass that
// updated draws and presents once, whatever the number of its steps.

#include <functional>

namespace rk {

class Engine;

class FixedStepLoop {
 public:
  static constexpr double kStep = 1.0 / 60.0;
  static constexpr double kMaxCatchUp = 0.25;

  /// Adds `elapsed` real seconds and runs the whole steps they make. `afterUpdate` (may be empty)
  /// runs after each update; returning false ends the pass. Returns the number of updates.
  int Pass(Engine& engine, double elapsed, const std::function<bool()>& afterUpdate = {});

 private:
  double pending_ = kStep;  // the first pass steps at once
};

}  // namespace rk
