#pragma once
// Lifetime counters of one player record. TotalCoin is the decimal text of the record's
// arbitrary-precision coin total: the form it is saved in.

#include <cstdint>
#include <string>

namespace rusket {

struct Statistics {
  Statistics Clone() const { return *this; }

  std::string TotalCoin = "0";
  int TotalGetRuby = 0;
  int TotalContract = 0;
  int TotalRebirth = 0;
  int TotalNewsPaper = 0;
  int TotalGiftBox = 0;
  int TotalRich = 0;
  int TotalLuckyBus = 0;
  int TotalThief = 0;
  int TotalLotto = 0;
  int TotalCat = 0;
  int TotalBoost = 0;
  int TotalFever = 0;
  int TotalPoison = 0;
  int TotalBomb = 0;
  int TopCombo = 0;
  int TopLevel = 1;
  std::int64_t CoinPerSec = 0;
  double StartTime = 0;  // seconds since 1970-01-01 00:00 local time
  double TotalPlayTime = 0;
  double LastSave = 0;  // same clock as StartTime
  int LoginCount = 0;   // distinct days with a save
};

}  // namespace rusket
