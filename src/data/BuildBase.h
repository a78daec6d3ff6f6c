#pragma once
// One building of the catalogue.

#include <string>

#include "engine/Enum.h"

namespace rusket {

class BuildBase {
 public:
  RK_ENUM(PRICE_KIND, COIN, CONTRACT, RUBY);

  BuildBase() = default;
  BuildBase(int id, bool isShow, int coinPower, int cooltime, PRICE_KIND priceKind, int priceValue,
            std::string iconName, std::string buildName, std::string nameKey, std::string detailKey);

  /// The home (ID 0): the catalogue's first entry, which the building table does not hold.
  static BuildBase Home();
  /// Strength the building `id` lends at `level`: its level times its weight (1 for an ID
  /// outside the catalogue, whatever the level).
  static int LevelForPower(int id, int level);

  /// The authored interval cut by `cutPercent` percent, the cut rounded up in single precision
  /// (building 11 lends its level as the cut): 95 s cut by 10 % gives 85 s.
  int CooltimeWithCut(int cutPercent) const;
  void SetCooltime(int seconds) { _cooltime = seconds; }

  int ID = 0;
  PRICE_KIND priceKind = PRICE_KIND::COIN;
  int priceValue = 0;
  bool isShow = false;
  int coinPower = 0;  // coins per payout for each level
  std::string iconName;
  std::string buildName;  // sprite on the home map
  std::string nameKey;
  std::string detailKey;
  int _cooltime = 0;  // seconds between payouts, as authored
};

}  // namespace rusket
