/*
 * Supplies the fixed items priced in rubies, picks the product identifier at compile time and
 * turns table text into enum values.
 */
#include "data/StoreBase.h"

#include <utility>

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace rusket {

StoreBase::StoreBase(int id, KIND kind, int count, PRICE_KIND price_kind, int price, std::string iconName)
    : ID(id),
      Kind(kind),
      Count(count),
      priceKind(price_kind),
      priceValue(price),
      iconName(std::move(iconName)) {}

std::vector<StoreBase> StoreBase::RubyItems() {
  return {
      StoreBase(10, KIND::Coin, 0, PRICE_KIND::RUBY, 100, "pic_shop_coin"),
      StoreBase(11, KIND::Skill1, 300, PRICE_KIND::RUBY, 30, "pic_skill_auto"),
      StoreBase(12, KIND::Skill2, 0, PRICE_KIND::RUBY, 30, "pic_shop_reset"),
      StoreBase(13, KIND::Skill3, 10800, PRICE_KIND::RUBY, 30, "pic_skill_thiefstop"),
  };
}

// TARGET_OS_IOS comes from TargetConditionals.h; a macOS build takes the other branch and returns
// Android_ID. The reference is valid only while this item lives.
const std::string& StoreBase::GetSKU() const {
#if defined(__APPLE__) && TARGET_OS_IOS
  return iOS_ID;
#else
  return Android_ID;
#endif
}

// Matching is case-sensitive: "RUBY" changes nothing here, while SetPriceKind needs exactly that
// spelling.
void StoreBase::SetKind(std::string_view text) {
  if (text == "Ruby") Kind = KIND::Ruby;
  if (text == "Coin") Kind = KIND::Coin;
}

void StoreBase::SetPriceKind(std::string_view text) {
  if (text == "RUBY") priceKind = PRICE_KIND::RUBY;
  if (text == "COIN") priceKind = PRICE_KIND::COIN;
  if (text == "CONTRACT") priceKind = PRICE_KIND::CONTRACT;
}

}  // namespace rusket
