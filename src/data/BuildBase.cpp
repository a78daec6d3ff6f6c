/*
 * Fills in a catalogue building and works out its shortened payout interval without changing the
 * authored one.
 */
#include "data/BuildBase.h"

#include <cmath>
#include <utility>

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

// Rounding the cut up favours the shorter interval: 25 % of 30 s is 7.5, so 8 s come off and 22
// remain. A cut of 0 leaves the interval as it is.
int BuildBase::CooltimeWithCut(int cutPercent) const {
  const float cut = static_cast<float>(cutPercent) * 0.01f * static_cast<float>(_cooltime);
  return _cooltime - static_cast<int>(std::ceil(cut));
}

}  // namespace rusket
