#pragma once
// The store tab: one row per entry of the player's store list. The coin pack is worth an hour of
// income, worked out again each time the tab opens. Buying for rubies checks the balance first
// and refuses with the want-ruby notice; a ruby pack goes to IAPManager.
//
// What a purchase for rubies delivers is credited at once in the same save as the rubies it
// cost; the coins and rubies that fly are only the show.

#include <cstdint>
#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "ui/ListTab.h"

namespace rusket {

class ListItemStore;
class StoreBase;
class UserData;

class StoreListController : public ListTab {
 public:
  /// The least the coin pack ever gives.
  static constexpr std::int64_t kMinHourCoins = 100000;

  rk::Prefab rowTemplate;  // its object carries a ListItemStore
  std::vector<rk::Weak<ListItemStore>> storeList;

  /// Coins of one hour: the hero's power x 3600 and every hired ally's power x 3600 over its
  /// payout time, in 64 bits (the powers are 32-bit, so the sum cannot wrap); at least
  /// kMinHourCoins. An ally without a payout time counts nothing.
  static std::int64_t HourCoins(const UserData& user);

  void Start() override;
  void Refresh() override;
  void UpdateList();

  ListItemStore* Row(int ID) const;

 private:
  void AddRow(const StoreBase& store);
};

}  // namespace rusket
