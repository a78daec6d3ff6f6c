/*
 * Turns label text into numbers, numbers into zero-padded names, and the costume records into a
 * savings target.
 */
#include "bot/Figures.h"

#include <algorithm>
#include <limits>

#include "data/CostumeBase.h"
#include "state/UserData.h"

namespace rusket::bot {

namespace {

bool Owned(int costumeID) {
  const auto& owned = UserData::Instance().costumeList;
  return std::any_of(owned.begin(), owned.end(),
                     [&](const auto& c) { return c->ID == costumeID && c->isBuy; });
}

}  // namespace

double Number(const std::string& text) {
  double value = 0.0;
  bool any = false;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      // "$1,730" builds 1, 17, 173, 1730: a comma is passed over, but a point ends the number, so
      // "2.5" gives 2.
      value = value * 10.0 + (c - '0');
      any = true;
    } else if (any && c != ',') {
      break;
    }
  }
  return value;
}

std::string Padded(int n, std::size_t width) {
  std::string digits = std::to_string(n);
  // The comparison guards an unsigned subtraction: without it, 123 at width 2 would wrap round to
  // a huge count of zeros.
  return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

double NextContractCostume() {
  double next = std::numeric_limits<double>::infinity();
  for (const CostumeBase& base : UserData::Instance().costumeBaseList)
    if (base.priceKind == CostumeBase::PRICE_KIND::CONTRACT && !Owned(base.ID))
      next = std::min(next, static_cast<double>(base.priceValue));
  return next;
}

}  // namespace rusket::bot
