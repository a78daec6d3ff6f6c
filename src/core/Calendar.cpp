/*
 * Converts between seconds since 1970 and calendar fields, using the chrono calendar for leap
 * years and month lengths. ToSeconds and DayOfWeek both turn the date back into a day count.
 */
#include "core/Calendar.h"

#include <chrono>
#include <cmath>

namespace rusket {

namespace chr = std::chrono;

DateTime DateTime::FromSeconds(double seconds) {
  // Rounds to the nearest millisecond first, so a fraction carries upwards: 59.9996 seconds
  // becomes 60000 ms, shown as 00:01:00.
  const auto ms = static_cast<std::int64_t>(std::floor(seconds * 1000.0 + 0.5));
  const chr::sys_time<chr::milliseconds> moment{chr::milliseconds{ms}};
  // Floor, not truncation, keeps the time of day positive before 1970: -1 second falls on
  // 1969-12-31 at 23:59:59.
  const auto dayStart = chr::floor<chr::days>(moment);
  const chr::year_month_day date{dayStart};
  const chr::hh_mm_ss clock{moment - dayStart};
  DateTime out;
  out.year = static_cast<int>(date.year());
  out.month = static_cast<int>(static_cast<unsigned>(date.month()));
  out.day = static_cast<int>(static_cast<unsigned>(date.day()));
  out.hour = static_cast<int>(clock.hours().count());
  out.minute = static_cast<int>(clock.minutes().count());
  out.second = static_cast<int>(clock.seconds().count());
  out.millisecond = static_cast<int>(clock.subseconds().count());
  return out;
}

double DateTime::ToSeconds() const {
  const chr::sys_days days{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                           chr::day{static_cast<unsigned>(day)}};
  const double dayStart = static_cast<double>(days.time_since_epoch().count()) * 86400.0;
  return dayStart + hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
}

int DateTime::DayOfWeek() const {
  const chr::sys_days days{chr::year{year} / chr::month{static_cast<unsigned>(month)} /
                           chr::day{static_cast<unsigned>(day)}};
  return static_cast<int>(chr::weekday{days}.c_encoding());
}

}  // namespace rusket
