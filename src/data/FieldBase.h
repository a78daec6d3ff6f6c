#pragma once
// One field (a map the belt runs on) of the catalogue.

#include <string>

#include "engine/Enum.h"

namespace rusket {

class FieldBase {
 public:
  RK_ENUM(PRICE_KIND, COIN, CONTRACT, RUBY);

  int ID = 0;
  PRICE_KIND priceKind = PRICE_KIND::COIN;
  int priceValue = 0;  // ticket price of the field's boss battle
  std::string iconName;
  std::string iconLockName;
  std::string nameKey;
  std::string detailKey;
  int itemLevel = 0;  // figures filled into the detail text
  int railSpeed = 0;
};

}  // namespace rusket
