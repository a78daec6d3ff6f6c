/*
 * Builds the rows of the ally list from a template and binds each to the player's record with the
 * same ID. Start makes and lays out the rows before it subscribes, so a later event can find its
 * row through Row, which searches by the record's ID. Unlocking changes the record and then
 * refreshes the row, while poison, space and sleep events are handed on to the row itself. An
 * event for an ally without a bound row is dropped.
 */
#include "allies/AllyListController.h"

#include "allies/ListItemAlly.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/BalanceManager.h"
#include "engine/GameObject.h"
#include "state/Ally.h"
#include "state/UserData.h"

namespace rusket {

namespace {

Ally* FindAlly(int ID) {
  for (const auto& a : UserData::Instance().allyList)
    if (a->ID == ID) return a.get();
  return nullptr;
}

}  // namespace

void AllyListController::Start() {
  // A second run would add another set of rows and listeners.
  if (made_) return;
  made_ = true;
  const auto count = static_cast<int>(rk::EnumCount<BalanceManager::Ally_Key>());
  for (int id = 1; id <= count; ++id) MakeAlly(id);
  LayOut();
  EventManager::AddListener(EVENT::UNLOCK, this, &AllyListController::OnUnlock);
  EventManager::AddListener(EVENT::POISON, this, &AllyListController::OnPoison);
  EventManager::AddListener(EVENT::SPACE, this, &AllyListController::OnSpace);
  EventManager::AddListener(EVENT::SLEEP, this, &AllyListController::OnSleep);
}

void AllyListController::MakeAlly(int ID) {
  rk::GameObject* under = parent.Get();
  if (under == nullptr || !rowTemplate) return;
  rk::GameObject& o = rowTemplate.Instantiate(GetEngine(), under);
  o.SetName(Format("ListItemAlly{0:D2}", ID));
  ListItemAlly* row = o.GetComponent<ListItemAlly>();
  if (row == nullptr) return;
  // Without a record the new row stays under the parent but is left out of listItem, so Row and
  // Refresh pass it by.
  if (Ally* ally = FindAlly(ID)) {
    row->SetData(ally);
    listItem.emplace_back(row);
  }
}

void AllyListController::Refresh() {
  for (const auto& row : listItem)
    if (ListItemAlly* r = row.Get()) r->SetData(r->allyData);
}

ListItemAlly* AllyListController::Row(int ID) const {
  for (const auto& row : listItem)
    if (ListItemAlly* r = row.Get(); r != nullptr && r->allyData != nullptr && r->allyData->ID == ID)
      return r;
  return nullptr;
}

void AllyListController::OnUnlock(int fieldID) {
  // The boss of field N (2 to 6) brings ally N + 9.
  if (fieldID < 2 || fieldID > 6) return;
  // Field 2 gives ally 11 and field 6 gives ally 15.
  ListItemAlly* row = Row(fieldID + 9);
  if (row == nullptr) return;
  row->allyData->isLock = false;
  row->Refresh();
}

void AllyListController::OnPoison(int ID, bool on) {
  if (ListItemAlly* row = Row(ID)) row->SetPoison(on);
}

void AllyListController::OnSpace(int ID, bool on) {
  if (ListItemAlly* row = Row(ID)) row->SetSpace(on);
}

void AllyListController::OnSleep(int ID, bool on) {
  if (ListItemAlly* row = Row(ID)) row->SetSleep(on);
}

}  // namespace rusket
