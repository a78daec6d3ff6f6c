/*
 * Holds the arithmetic of a building: the strength it lends at a level and its payout interval
 * after a percentage cut. Both use saturating integer helpers, so extreme levels or cuts stop at
 * the int limits instead of overflowing.
 */
#include "data/BuildBase.h"

#include <cmath>
#include <utility>

#include "engine/Saturate.h"

namespace rusket {

BuildBase::BuildBase(int id, bool isShow, int coinPower, int cooltime, PRICE_KIND priceKind, int priceValue,
                     std::string iconName, std::string buildName, std::string nameKey, std::string detailKey)
    : ID(id),
      priceKind(priceKind),
      priceValue(priceValue),
      isShow(isShow),
      coinPower(coinPower),
      iconName(std::move(iconName)),
      buildName(std::move(buildName)),
      nameKey(std::move(nameKey)),
      detailKey(std::move(detailKey)),
      _cooltime(cooltime) {}

BuildBase BuildBase::Home() {
  return BuildBase(0, true, 0, 0, PRICE_KIND::CONTRACT, 1, "", "", "Name_Build0_Detail",
                   "Name_Build0_Detail");
}

// The weight depends on the ID alone: at level 4, building 1 lends 4, building 2 lends 12,
// building 3 lends 80 and building 5 lends 40000.
int BuildBase::LevelForPower(int id, int level) {
  switch (id) {
    case 1:
    case 4:
    case 11:
      return level;
    case 2:
      return rk::SaturatingMul(3, level);
    case 3:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
      return rk::SaturatingMul(20, level);
    case 5:
      return rk::SaturatingMul(10000, level);
    default:
      return 1;
  }
}

int BuildBase::CooltimeWithCut(int cutPercent) const {
  // Rounding the cut up favours the shorter interval: 50 % of 95 s is 47.5, cut as 48, leaving 47
  // s.
  const float cut = static_cast<float>(cutPercent) * 0.01f * static_cast<float>(_cooltime);
  return rk::SaturatingSub(_cooltime, rk::ClampToInt<int>(std::ceil(cut)));
}

}  // namespace rusket
