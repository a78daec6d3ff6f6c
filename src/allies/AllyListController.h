#pragma once
// The ally list: one row per ally (1 to 15) under `parent`, made from `rowTemplate` when the
// list is first shown, bound with the player's records. The rows run the allies' timers, so the
// list is kept alive (parked off screen) while another tab is open. Other features change an
// ally's state through AllyListControllerKeys::EVENT.

#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "keys/AllyListControllerKeys.h"
#include "ui/ListTab.h"

namespace rusket {

class ListItemAlly;

class AllyListController : public ListTab, public AllyListControllerKeys {
 public:
  /// Makes one row; the copy must carry a ListItemAlly.
  rk::Prefab rowTemplate;
  /// Bound rows, in ID order.
  std::vector<rk::Weak<ListItemAlly>> listItem;

  void Start() override;
  /// Binds every row to its record again (the tab was opened).
  void Refresh() override;
  /// A row for ally `ID`, named "ListItemAlly" and two digits; bound when the record has the ally.
  void MakeAlly(int ID);
  /// The bound row of ally `ID`, or null.
  ListItemAlly* Row(int ID) const;

 private:
  void OnUnlock(int fieldID);
  void OnPoison(int ID, bool on);
  void OnSpace(int ID, bool on);
  void OnSleep(int ID, bool on);
  bool made_ = false;
};

}  // namespace rusket
