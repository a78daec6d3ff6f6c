#pragma once
// One costume of the catalogue.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Enum.h"

namespace rusket {

class CostumeBase {
 public:
  RK_ENUM(PRICE_KIND, COIN, CONTRACT, RUBY);

  CostumeBase() = default;
  CostumeBase(int id, int index, PRICE_KIND priceKind, std::int64_t priceValue, std::string iconName,
              std::string spriteName, std::string nameKey, std::string detailKey)
      : ID(id),
        index(index),
        priceKind(priceKind),
        priceValue(priceValue),
        spriteName(std::move(spriteName)),
        iconName(std::move(iconName)),
        nameKey(std::move(nameKey)),
        detailKey(std::move(detailKey)) {}

  /// The factor the costume `id` lends the belt's bonus targets while worn; 2 without one.
  static int Bonus(int id);

  int ID = 0;
  int index = 0;  // display order; names the list row
  PRICE_KIND priceKind = PRICE_KIND::COIN;
  std::int64_t priceValue = 0;
  std::string spriteName;  // the hero's sprite while worn
  std::string iconName;
  std::string nameKey;
  std::string detailKey;
};

}  // namespace rusket
