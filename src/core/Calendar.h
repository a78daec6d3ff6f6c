#pragma once
// Wall-clock values as the game shows them: a moment (DateTime) and a length of time (TimeSpan).
//
// Moments are seconds since 1970-01-01 00:00 of the device's local clock, so the calendar is
// computed without any time-zone rule: the local offset is already in the seconds.

#include <cstdint>

namespace rusket {

struct DateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  /// The moment `seconds` after 1970-01-01 00:00 (negative: before it).
  static DateTime FromSeconds(double seconds);
  double ToSeconds() const;
  /// 0 = Sunday .. 6 = Saturday.
  int DayOfWeek() const;

  bool operator==(const DateTime&) const = default;
};

/// A length of time with its calendar parts; negative lengths have negative parts.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  static constexpr TimeSpan FromSeconds(double seconds) { return TimeSpan(seconds); }

  constexpr double TotalSeconds() const { return seconds_; }
  constexpr double TotalMinutes() const { return seconds_ / 60.0; }
  constexpr double TotalHours() const { return seconds_ / 3600.0; }
  constexpr double TotalDays() const { return seconds_ / 86400.0; }
  /// Whole days.
  constexpr int Days() const { return static_cast<int>(WholeMilliseconds() / 86'400'000); }
  /// The hours part, 0..23.
  constexpr int Hours() const { return static_cast<int>(WholeMilliseconds() / 3'600'000 % 24); }
  /// The minutes part, 0..59.
  constexpr int Minutes() const { return static_cast<int>(WholeMilliseconds() / 60'000 % 60); }
  /// The seconds part, 0..59.
  constexpr int Seconds() const { return static_cast<int>(WholeMilliseconds() / 1000 % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(WholeMilliseconds() % 1000); }

  constexpr bool operator==(const TimeSpan&) const = default;

 private:
  constexpr explicit TimeSpan(double seconds) : seconds_(seconds) {}
  // Parts are counted in whole milliseconds, rounded to the nearest one, so that 59.9999 s
  // does not show as 59 s with a stray fraction.
  constexpr std::int64_t WholeMilliseconds() const {
    const double ms = seconds_ * 1000.0;
    return static_cast<std::int64_t>(ms < 0 ? ms - 0.5 : ms + 0.5);
  }
  double seconds_ = 0.0;
};

}  // namespace rusket
