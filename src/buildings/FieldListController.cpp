/*
 * Builds the field rows and turns row events and won battles into changes of the field records.
 * Travel and victory both end in MoveTo, which updates the records, raises the input wall and asks
 * the stage and the targets to change. The wall comes down when FieldController reports FADE_IN,
 * so each move relies on that answer.
 */
#include "buildings/FieldListController.h"

#include "buildings/ListItemField.h"
#include "buildings/MenuStage.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/FieldBase.h"
#include "engine/GameObject.h"
#include "keys/AllyListControllerKeys.h"
#include "keys/FieldControllerKeys.h"
#include "keys/GameManagerKeys.h"
#include "keys/TargetControllerKeys.h"
#include "state/UserData.h"

namespace rusket {

namespace {

// Null for an unknown ID, which is also how OnUnLock finds that no field follows the last one.
Field* Record(int ID) {
  for (const auto& f : UserData::Instance().fieldList)
    if (f->ID == ID) return f.get();
  return nullptr;
}

}  // namespace

void FieldListController::Start() {
  UserData& user = UserData::Instance();
  // Rows must exist before the records are attached, since SetData finds them by field ID.
  for (const FieldBase& base : user.fieldBaseList) AddBase(base);
  for (const auto& field : user.fieldList) SetData(field.get());
  EventManager::AddListener(EVENT::UNLOCK, this, &FieldListController::OnUnLock);
  EventManager::AddListener(ListItemField::EVENT::MOVE, this, &FieldListController::OnMove);
  EventManager::AddListener(ListItemField::EVENT::TICKET_BUY, this, &FieldListController::OnBuy);
  EventManager::AddListener(FieldControllerKeys::EVENT::FADE_IN, this, &FieldListController::OnMoveFinish);
  UpdateList();
}

void FieldListController::Refresh() {
  for (const auto& row : itemList)
    if (ListItemField* r = row.Get()) r->Refresh();
}

void FieldListController::AddBase(const FieldBase& base) {
  rk::GameObject* content = parent.Get();
  if (content == nullptr || !rowTemplate) return;
  rk::GameObject& o = rowTemplate.Instantiate(GetEngine(), content);
  ListItemField* row = o.GetComponent<ListItemField>();
  // A copy without the row component is discarded and never enters itemList.
  if (row == nullptr) {
    o.Destroy();
    return;
  }
  o.SetName(Format("field{0:D3}", base.ID));
  row->SetBase(base);
  itemList.emplace_back(row);
}

void FieldListController::SetData(Field* data) {
  if (data == nullptr) return;
  if (ListItemField* row = Row(data->ID)) row->SetData(data);
}

ListItemField* FieldListController::Row(int ID) const {
  for (const auto& row : itemList)
    if (ListItemField* r = row.Get(); r && r->baseData && r->baseData->ID == ID) return r;
  return nullptr;
}

void FieldListController::OnMove(ListItemField* item) {
  if (item != nullptr && item->data != nullptr) MoveTo(*item->data);
}

void FieldListController::MoveTo(Field& field) {
  // The record moves at once: exactly one field is the current one.
  for (const auto& f : UserData::Instance().fieldList) f->isHere = f.get() == &field;
  Refresh();
  const int ID = field.ID;
  // The wall must go up before CHANGE_FIELD. If the stage already shows this field,
  // FieldController answers with FADE_IN at once, and a wall raised after that would stay up.
  EventManager::Broadcast(GameManagerKeys::EVENT::WALL, true);
  EventManager::Broadcast(FieldControllerKeys::EVENT::CHANGE_FIELD, ID);
  EventManager::Broadcast(TargetControllerKeys::EVENT::CHANGE_FIELD, ID);
}

void FieldListController::OnMoveFinish() { EventManager::Broadcast(GameManagerKeys::EVENT::WALL, false); }

void FieldListController::OnBuy(ListItemField* item) {
  if (item == nullptr || item->baseData == nullptr || item->data == nullptr) return;
  // Only checks that the coins suffice; nothing is deducted here. A balance equal to the price
  // passes.
  if (UserData::Instance().coin < item->baseData->priceValue) {
    Defines::Popup(NoticeType::Confirm, Defines::CSVFormat(Defines::CSV::Game_WantCoin));
    return;
  }
  // A challenge needs a field that is open but not yet won.
  if (item->data->isClear || item->data->isLock) return;
  EventManager::Broadcast(MenuStage::EVENT::BATLLE, item->data->ID);
}

// Winning field 3 clears it, opens field 4, passes 3 on to the ally list and moves the stage to 3.
// An ID without a record changes nothing.
void FieldListController::OnUnLock(int ID) {
  Field* cleared = Record(ID);
  if (cleared == nullptr) return;
  cleared->isClear = true;
  cleared->isLock = false;
  if (Field* next = Record(ID + 1)) next->isLock = false;
  Refresh();
  EventManager::Broadcast(AllyListControllerKeys::EVENT::UNLOCK, ID);
  // Moves before the save below, so the saved records already name this field as the current one.
  MoveTo(*cleared);
  // The scene controller's save on UNLOCK may have run before this listener; the win must not
  // wait for the next save.
  UserData::Instance().Save(true);
}

}  // namespace rusket
