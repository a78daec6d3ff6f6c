#pragma once
// The costume list tab: one row per catalogue costume. Buying asks first and pays in the
// costume's currency (coins, contracts or rubies) only if the balance still covers it at the yes;
// wearing one takes every other off; the hero and the rules that read the worn costume hear
// CharController's DRESS or UNDRESS.
//
// Raises BUY () after a purchase.

#include <vector>

#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "ui/ListTab.h"

namespace rusket {

class CostumeBase;
class ListItemCostume;
struct Costume;

class CostumeListController : public ListTab {
 public:
  RK_ENUM(EVENT, BUY)

  rk::Prefab rowTemplate;  // its object carries a ListItemCostume
  std::vector<rk::Weak<ListItemCostume>> itemList;
  rk::Weak<ListItemCostume> selectItem;  // the row whose buy button was pressed last

  void Start() override;
  void Refresh() override;

  void AddBase(const CostumeBase& data);
  void SetData(Costume* data);
  void UpdateList() { LayOut(); }

  void OnBuyConfirm(ListItemCostume* item);
  void OnBuy();
  void OnDress(ListItemCostume* item);
  void OnUnDress(ListItemCostume* item);

  ListItemCostume* Row(int ID) const;

 private:
  /// Whether the balance covers the row's price; if not, says which currency is missing.
  static bool CanPay(const ListItemCostume& item);
};

}  // namespace rusket
