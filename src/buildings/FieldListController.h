#pragma once
// The field list tab: one row per catalogue field. Travel to a cleared field (the record's current
// field changes at once, the stage and the belt follow behind a fade, input is walled off until
// it ends), a challenge of an open field (MenuStage's BATLLE; the battle charges the ticket), and
// a won battle (UNLOCK: the field is cleared, the next one opens, its ally is unlocked and the
// stage moves there).

#include <vector>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "keys/FieldListControllerKeys.h"
#include "ui/ListTab.h"

namespace rusket {

class FieldBase;
class ListItemField;
struct Field;

class FieldListController : public ListTab, public FieldListControllerKeys {
 public:
  rk::Prefab rowTemplate;  // its object carries a ListItemField
  std::vector<rk::Weak<ListItemField>> itemList;

  void Start() override;
  void Refresh() override;

  void AddBase(const FieldBase& base);
  void SetData(Field* data);
  void UpdateList() { LayOut(); }

  void OnMove(ListItemField* item);
  void OnMoveFinish();
  void OnBuy(ListItemField* item);
  void OnUnLock(int ID);

  /// The row of field `ID`, or null.
  ListItemField* Row(int ID) const;

 private:
  void MoveTo(Field& field);
};

}  // namespace rusket
