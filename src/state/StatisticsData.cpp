/*
 * Turns the lifetime counters of a player record into ready-to-show text. Lines() walks the record
 * in display order and gives each value its ID, a name key built from that ID and its formatted
 * text, with helpers for the coin total and the play time. Nothing is kept between calls.
 */
#include "state/StatisticsData.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/Calendar.h"
#include "core/Defines.h"
#include "core/Format.h"
#include "state/UserData.h"

namespace rusket {

namespace {

std::string Number(std::int64_t value) { return Format(Defines::NumberFormat, value); }

}  // namespace

std::string StatisticsData::CoinTotal(const std::string& digits) {
  std::int64_t value = 0;
  // Parsing must use up the whole text without overflow; otherwise, as for a total beyond 64 bits
  // or an empty text, the digits come back unchanged.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc{} || end != digits.data() + digits.size()) return digits;
  return Number(value);
}

std::string StatisticsData::PlayTime(double seconds) {
  // Negative times count as 0. 90061 seconds give 1 day, 1 hour and 1 minute; the last second is
  // dropped.
  const auto total = static_cast<std::int64_t>(std::floor(std::max(0.0, seconds)));
  const std::int64_t days = total / 86400;
  const std::int64_t hours = total % 86400 / 3600;
  const std::int64_t minutes = total % 3600 / 60;
  return Format(Defines::TimeFormat[2], days, hours, minutes);
}

std::vector<StatisticsData> StatisticsData::Lines(const UserData& user) {
  const Statistics& s = user.statistics;
  std::vector<StatisticsData> lines;
  const auto line = [&lines](int ID, std::string value) {
    lines.emplace_back(ID, "Statistics_Name" + std::to_string(ID), std::move(value));
  };
  line(1, CoinTotal(user.TotalCoin.ToString()));
  const std::int64_t counters[] = {
      s.TotalGetRuby,  s.TotalContract, s.TotalRebirth, s.TotalNewsPaper, s.TotalGiftBox, s.TotalRich,
      s.TotalLuckyBus, s.TotalThief,    s.TotalLotto,   s.TotalCat,       s.TotalBoost,   s.TotalFever,
      s.TotalPoison,   s.TotalBomb,     s.TopCombo,     s.TopLevel,       s.CoinPerSec};
  int ID = 2;
  // The order of the array sets the IDs: its 17 values take 2 to 18, so a new entry in it would
  // run into the fixed 19 below.
  for (const std::int64_t value : counters) line(ID++, Number(value));
  line(19, Format("{0:yyyy.MM.d}", DateTime::FromSeconds(s.StartTime)));
  line(20, PlayTime(s.TotalPlayTime));
  line(22, Number(s.LoginCount));
  return lines;
}

}  // namespace rusket
