/*
 * Fills the store tab from UserData's store list and keeps its rows current. Start creates the
 * rows before UpdateList lays them out and refreshes them. Rows are held weakly, so each later
 * pass skips those that have been destroyed.
 */
#include "platform/StoreListController.h"

#include "core/Format.h"
#include "engine/GameObject.h"
#include "platform/ListItemStore.h"
#include "state/UserData.h"

namespace rusket {

std::int64_t StoreListController::HourCoins(const UserData& user) {
  std::int64_t coins = static_cast<std::int64_t>(user.coinPower()) * 3600;
  for (const auto& ally : user.allyList) {
    if (!ally || ally->level <= 0) continue;
    const auto seconds = static_cast<std::int64_t>(ally->cooltime());
    if (seconds <= 0) continue;
    // Multiplying before dividing keeps the fraction: power 50 every 7 s gives 180000 / 7 = 25714,
    // where 50 / 7 first would give 25200.
    coins += static_cast<std::int64_t>(ally->coinPower()) * 3600 / seconds;
  }
  return std::max(coins, kMinHourCoins);
}

void StoreListController::Start() {
  for (const StoreBase& store : UserData::Instance().storeBaseList) AddRow(store);
  UpdateList();
}

void StoreListController::AddRow(const StoreBase& store) {
  rk::GameObject* content = parent.Get();
  if (content == nullptr || !rowTemplate) return;
  rk::GameObject& o = rowTemplate.Instantiate(GetEngine(), content);
  ListItemStore* row = o.GetComponent<ListItemStore>();
  if (row == nullptr) {
    // A template without a ListItemStore leaves no stray object under the content.
    o.Destroy();
    return;
  }
  o.SetName(Format("ListItemStore{0:D2}", store.ID));
  row->SetData(store);
  storeList.emplace_back(row);
}

void StoreListController::UpdateList() {
  LayOut();
  Refresh();
}

void StoreListController::Refresh() {
  const std::int64_t hour = HourCoins(UserData::Instance());
  for (const auto& weak : storeList) {
    ListItemStore* row = weak.Get();
    if (row == nullptr) continue;
    // Set before SetData, so the row is filled with the new amount already in place.
    if (row->baseData.Kind == StoreBase::KIND::Coin) row->coinCount = hour;
    row->SetData(row->baseData);
  }
}

ListItemStore* StoreListController::Row(int ID) const {
  for (const auto& weak : storeList)
    if (ListItemStore* r = weak.Get(); r && r->baseData.ID == ID) return r;
  return nullptr;
}

}  // namespace rusket
