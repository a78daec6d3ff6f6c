/*
 * Keeps the home map's places in step with the building records. Awake numbers the places, Start
 * hands them their catalogue entries and owned records, and the buy and sell events then reach a
 * place through the same ID lookup. The numbering has to match that lookup, which takes place n
 * from index n - 1.
 */
#include "buildings/BuildController.h"

#include "buildings/BuildObject.h"
#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "keys/BuildListControllerKeys.h"
#include "state/OwnedItems.h"
#include "state/UserData.h"

namespace rusket {

void BuildController::Awake() {
  for (std::size_t i = 0; i < buildList.size(); ++i) {
    BuildObject* place = buildList[i].Get();
    // An unwired slot is skipped but keeps its number: index 3 is still building 4.
    if (!place) continue;
    place->ID = static_cast<int>(i) + 1;
    place->Refresh();
  }
}

void BuildController::Start() {
  UserData& user = UserData::Instance();
  for (BuildBase& base : user.buildBaseList)
    if (BuildObject* place = Place(base.ID)) place->SetBaseData(&base);
  for (const auto& build : user.buildList) SetData(build.get(), false);
  EventManager::AddListener(BuildListControllerKeys::EVENT::BUY, this, &BuildController::OnBuy);
  EventManager::AddListener(BuildListControllerKeys::EVENT::SELL, this, &BuildController::OnSell);
}

BuildObject* BuildController::Place(int ID) const {
  // IDs outside the list, such as 0, give null, and the callers then do nothing.
  if (ID < 1 || ID > static_cast<int>(buildList.size())) return nullptr;
  return buildList[static_cast<std::size_t>(ID - 1)].Get();
}

void BuildController::SetData(Build* data, bool /*isNew*/) {
  if (!data) return;
  if (BuildObject* place = Place(data->ID)) place->SetData(data);
}

void BuildController::OnBuy(Build* data) {
  if (!data) return;
  if (BuildObject* place = Place(data->ID)) place->OnBuy(data);
}

void BuildController::OnSell(int ID) {
  if (BuildObject* place = Place(ID)) place->OnSell();
}

}  // namespace rusket
