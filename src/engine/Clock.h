#pragma once
// The one wall clock: seconds since 1970-01-01 00:00 of the device's local time.

#include <memory>

#include "engine/Saturate.h"

namespace rk {

class WallClock {
 public:
  /// Follows the system clock (with the local time zone's offset).
  WallClock() = default;
  /// Stands still at `fixedSeconds` until advanced (tests and seeded headless runs).
  static WallClock Fixed(double fixedSeconds);

  double Now() const;
  /// Moves the clock forward (or back, with a negative amount), as time spent away does.
  void Advance(double seconds) { offset_ = Finite(offset_ + seconds); }  // a huge step stays a number
  bool IsFixed() const { return fixed_; }

 private:
  bool fixed_ = false;
  double base_ = 0.0;
  double offset_ = 0.0;
};

}  // namespace rk
