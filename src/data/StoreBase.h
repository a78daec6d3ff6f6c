#pragma once
// One store item: a ruby pack sold for money (from the store table) or a fixed item sold for rubies.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Enum.h"

namespace rusket {

class StoreBase {
 public:
  RK_ENUM(KIND, Ruby, Coin, Skill1, Skill2, Skill3);
  RK_ENUM(PRICE_KIND, COIN, CONTRACT, RUBY);

  StoreBase() = default;
  StoreBase(int id, KIND kind, int count, PRICE_KIND price_kind, int price, std::string iconName);

  /// The fixed items sold for rubies (IDs 10 to 13), which the store table does not hold.
  static std::vector<StoreBase> RubyItems();

  /// The product identifier of the running platform's store.
  const std::string& GetSKU() const;
  /// "Ruby" and "Coin" set the kind; any other text leaves it.
  void SetKind(std::string_view text);
  /// "RUBY", "COIN" and "CONTRACT" set the price kind; any other text leaves it.
  void SetPriceKind(std::string_view text);
  StoreBase Clone() const { return *this; }

  int ID = 0;
  std::string Android_ID;
  std::string iOS_ID;
  KIND Kind = KIND::Ruby;
  int Count = 0;
  int Bonus = 0;
  PRICE_KIND priceKind = PRICE_KIND::COIN;
  int priceValue = 0;
  std::string iconName;
  std::string KRW;
  std::string USD;
  std::string JPY;
  std::string CNY;
  std::string THB;
};

}  // namespace rusket
