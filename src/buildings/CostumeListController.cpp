/*
 * Builds the costume rows from the catalogue, ties each to its saved record, and handles the buy,
 * dress and undress events the rows raise. A purchase takes two steps: OnBuyConfirm remembers the
 * row and asks, and OnBuy runs from the yes button and checks everything again before charging.
 * Ownership and wearing live in the records of UserData's costumeList; the rows only display them,
 * so they are redrawn after each change.
 */
#include "buildings/CostumeListController.h"

#include "buildings/ListItemCostume.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/AlbumBase.h"
#include "data/CostumeBase.h"
#include "engine/GameObject.h"
#include "keys/CharControllerKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "keys/GameRubyKeys.h"
#include "keys/TopUIKeys.h"
#include "state/UserData.h"

namespace rusket {

namespace {
constexpr int kAlbumCostume = 10;
using KIND = CostumeBase::PRICE_KIND;
}  // namespace

void CostumeListController::Start() {
  UserData& user = UserData::Instance();
  // Rows come first: SetData looks its row up by costume ID and silently skips a record that has
  // none.
  for (const CostumeBase& base : user.costumeBaseList) AddBase(base);
  for (const auto& costume : user.costumeList) SetData(costume.get());
  EventManager::AddListener(ListItemCostume::EVENT::BUY, this, &CostumeListController::OnBuyConfirm);
  EventManager::AddListener(ListItemCostume::EVENT::DRESS, this, &CostumeListController::OnDress);
  EventManager::AddListener(ListItemCostume::EVENT::UNDRESS, this, &CostumeListController::OnUnDress);
  UpdateList();
}

void CostumeListController::Refresh() {
  for (const auto& row : itemList)
    if (ListItemCostume* r = row.Get()) r->Refresh();
}

void CostumeListController::AddBase(const CostumeBase& data) {
  rk::GameObject* content = parent.Get();
  if (content == nullptr || !rowTemplate) return;
  rk::GameObject& o = rowTemplate.Instantiate(GetEngine(), content);
  ListItemCostume* row = o.GetComponent<ListItemCostume>();
  // A template copy without the row component is destroyed, so it leaves no dead entry in the
  // list.
  if (row == nullptr) {
    o.Destroy();
    return;
  }
  // The name uses the catalogue index, 7 giving "costume007", while Row searches by ID.
  o.SetName(Format("costume{0:D3}", data.index));
  row->SetBase(data);
  itemList.emplace_back(row);
}

void CostumeListController::SetData(Costume* data) {
  if (data == nullptr) return;
  if (ListItemCostume* row = Row(data->ID)) row->SetData(data);
}

ListItemCostume* CostumeListController::Row(int ID) const {
  for (const auto& row : itemList)
    if (ListItemCostume* r = row.Get(); r && r->baseData && r->baseData->ID == ID) return r;
  return nullptr;
}

// Needs a row with baseData set, which both callers check first. A balance equal to the price is
// enough: 500 coins cover a price of 500. A refusal also opens the notice, so callers just return.
bool CostumeListController::CanPay(const ListItemCostume& item) {
  const UserData& user = UserData::Instance();
  const std::int64_t price = item.baseData->priceValue;
  Defines::CSV missing = Defines::CSV::Game_WantCoin;
  bool covered = false;
  switch (item.baseData->priceKind) {
    case KIND::CONTRACT:
      covered = user.contract >= price;
      missing = Defines::CSV::Game_WantContract;
      break;
    case KIND::RUBY:
      covered = user.ruby >= price;
      missing = Defines::CSV::Game_WantRuby;
      break;
    // Every kind other than contract and ruby is paid in coins, here and in OnBuy alike.
    default:
      covered = user.coin >= price;
      break;
  }
  if (!covered) Defines::Popup(NoticeType::Confirm, Defines::CSVFormat(missing));
  return covered;
}

void CostumeListController::OnBuyConfirm(ListItemCostume* item) {
  if (item == nullptr || item->baseData == nullptr || item->data == nullptr || item->data->isBuy) return;
  // Remembered for OnBuy, which receives no argument from the popup.
  selectItem = item;
  if (!CanPay(*item)) return;
  // The question can outlive this tab, so the yes button holds a weak reference and does nothing
  // once the list is gone.
  rk::Weak<CostumeListController> self(this);
  Defines::Popup(NoticeType::YesOrNo, Defines::CSVFormat(Defines::CSV::Game_Buy_Detail))->YesFunction =
      [self] {
        if (CostumeListController* list = self.Get()) list->OnBuy();
      };
}

void CostumeListController::OnBuy() {
  ListItemCostume* item = selectItem.Get();
  // The row may have vanished or the costume been bought since the question opened; stopping here
  // prevents a second charge.
  if (item == nullptr || item->baseData == nullptr || item->data == nullptr || item->data->isBuy) return;
  // The balance may have moved while the question was open.
  if (!CanPay(*item)) return;
  // Charging means adding the negated price, so a price of 30 rubies is sent as -30.
  const std::int64_t price = item->baseData->priceValue;
  switch (item->baseData->priceKind) {
    case KIND::CONTRACT:
      Defines::PlaySFX("NewsPaper");
      EventManager::Broadcast(TopUIKeys::EVENT::ADD_CONTRACT, static_cast<int>(-price));
      break;
    case KIND::RUBY:
      Defines::PlaySFX("BuyCash");
      EventManager::Broadcast(GameRubyKeys::EVENT::ADD, static_cast<int>(-price));
      break;
    default:
      Defines::PlaySFX("Ruby");
      EventManager::Broadcast(GameCoinKeys::EVENT::ADD_LONG, -price);
      break;
  }
  // Ownership is recorded before BUY goes out, so its listeners see the costume as bought.
  item->data->isBuy = true;
  item->SetData();
  EventManager::Broadcast(EVENT::BUY);
}

void CostumeListController::OnDress(ListItemCostume* item) {
  if (item == nullptr || item->data == nullptr || !item->data->isBuy) return;
  item->data->isEquip = true;
  item->SetData();
  if (item->data->ID == kAlbumCostume)
    EventManager::Broadcast(GameManagerKeys::EVENT::ALBUM_NEW_GET, AlbumBase::KIND::COSTUME10);
  // At most one is worn: every other record, whether or not its row is made.
  for (const auto& c : UserData::Instance().costumeList)
    if (c.get() != item->data) c->isEquip = false;
  // Redraws the rows whose costume was just taken off; only the chosen row has been updated so
  // far.
  Refresh();
  // Runs once the flags are final and before DRESS is raised, so listeners do not act on the
  // previous costume.
  UserData::Instance().UpdateCostumeEquip();
  EventManager::Broadcast(CharControllerKeys::EVENT::DRESS);
}

// Takes off this costume alone and puts nothing on in its place.
void CostumeListController::OnUnDress(ListItemCostume* item) {
  if (item == nullptr || item->data == nullptr) return;
  item->data->isEquip = false;
  item->SetData();
  UserData::Instance().UpdateCostumeEquip();
  EventManager::Broadcast(CharControllerKeys::EVENT::UNDRESS);
}

}  // namespace rusket
