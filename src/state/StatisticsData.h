#pragma once
// The lines of the statistics popup: a name key and the value text of each lifetime figure of the
// player record, in the order shown (IDs 1 to 20 and 22).

#include <string>
#include <vector>

namespace rusket {

class UserData;

struct StatisticsData {
  StatisticsData(int ID, std::string namekey, std::string value)
      : ID(ID), namekey(std::move(namekey)), value(std::move(value)) {}

  int ID;
  std::string namekey;
  std::string value;

  /// The 21 lines computed from the record.
  static std::vector<StatisticsData> Lines(const UserData& user);
  /// A coin total: separated thousands while it fits 64 bits, its plain digits beyond.
  static std::string CoinTotal(const std::string& digits);
  /// Seconds played as whole days, hours and minutes ("01day 01:01").
  static std::string PlayTime(double seconds);
};

}  // namespace rusket
