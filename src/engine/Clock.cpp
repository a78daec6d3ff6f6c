/*
 * Gives local time as seconds, either from the system clock or from a fixed base, plus the
 * advanced offset in both cases.
 */
#include "engine/Clock.h"

#include <chrono>
#include <ctime>

namespace rk {

WallClock WallClock::Fixed(double fixedSeconds) {
  WallClock c;
  c.fixed_ = true;
  c.base_ = fixedSeconds;
  return c;
}

double WallClock::Now() const {
  if (fixed_) return base_ + offset_;
  const auto now = std::chrono::system_clock::now();
  const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // `tm_gmtoff` is seconds east of UTC, daylight saving included; UTC+9 adds 32400.
  return utc + static_cast<double>(local.tm_gmtoff) + offset_;
}

}  // namespace rk
