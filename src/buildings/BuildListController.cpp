/*
 * Runs the building list: its rows, its prices, the weighted draw behind a purchase, and sales. A
 * press on a row arrives as an event, is remembered in selectItem and asks a yes-or-no question;
 * the yes answer then changes the contracts and the owned records, tells listeners and refreshes
 * the prices. Rows and timers hold plain pointers into those records, so a sale must detach them
 * before the record goes. A newly drawn building is announced behind a wall first, with
 * announcing_ holding its ID until that is finished.
 */
#include "buildings/BuildListController.h"

#include <algorithm>
#include <string>

#include "buildings/ListItemBuild.h"
#include "buildings/ListItemBuildTimer.h"
#include "buildings/PopupBuildGet.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "data/BalanceManager.h"
#include "data/BuildBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Saturate.h"
#include "keys/GameManagerKeys.h"
#include "keys/TopUIKeys.h"
#include "state/OwnedItems.h"
#include "state/UserData.h"
#include "ui/TextNotice.h"

namespace rusket {

namespace {

constexpr int kBuildCount = 16;
constexpr float kAnnounceSeconds = 0.5f;

// A building that is not owned has no record to match, so it counts as below the top and stays in
// the draw.
bool AtTop(const RecordList<Build>& owned, int ID, int maxLevel) {
  return std::any_of(owned.begin(), owned.end(),
                     [&](const auto& b) { return b->ID == ID && b->level >= maxLevel; });
}

BuildBase* FindBase(int ID) {
  auto& bases = UserData::Instance().buildBaseList;
  const auto it = std::find_if(bases.begin(), bases.end(), [ID](const BuildBase& b) { return b.ID == ID; });
  return it == bases.end() ? nullptr : &*it;
}

Build* FindBuild(int ID) {
  auto& builds = UserData::Instance().buildList;
  const auto it = std::find_if(builds.begin(), builds.end(), [ID](const auto& b) { return b->ID == ID; });
  return it == builds.end() ? nullptr : it->get();
}

std::string RowName(int ID) { return Format("{0:D2}_build", ID); }

}  // namespace

// ---- drawing

int BuildListController::RemainingTotal(const BuildPickData& pick, const RecordList<Build>& owned,
                                        int maxLevel) {
  // Must leave out the same buildings and clamp weights the same way as PickFor, or the drawn
  // number would not fit the ranges walked there.
  int total = 0;
  for (int id = 1; id <= kBuildCount; ++id)
    if (!AtTop(owned, id, maxLevel)) total += std::max(0, pick.Weight(id));
  return total;
}

int BuildListController::PickFor(const BuildPickData& pick, const RecordList<Build>& owned, int maxLevel,
                                 int r) {
  // Each remaining building takes a stretch of numbers as long as its weight. With weights 5, 3
  // and 2 for buildings 1 to 3 and building 2 at the top, the total is 7: r from 0 to 4 gives
  // building 1, 5 and 6 give building 3. A weight of 0 or less can never be picked.
  int start = 0;
  for (int id = 1; id <= kBuildCount; ++id) {
    if (AtTop(owned, id, maxLevel)) continue;
    const int weight = std::max(0, pick.Weight(id));
    if (start <= r && r < start + weight) return id;
    start += weight;
  }
  return -1;
}

int BuildListController::GetPickNum() {
  if (!buildPickData) return -1;
  const auto& owned = UserData::Instance().buildList;
  const int total = RemainingTotal(*buildPickData, owned, maxLevel);
  // Nothing is left to draw when every building is at the top or has no weight; the caller reads
  // -1 as that.
  if (total <= 0) return -1;
  return PickFor(*buildPickData, owned, maxLevel, GetEngine().GetRandom().Range(0, total));
}

// ---- life cycle

void BuildListController::Awake() {
  EventManager::AddListener(GameManagerKeys::EVENT::RECOMING_TIME, this,
                            [](int seconds) { OnRecomingTime(seconds); });
  MakeTimers();
  UpdatePrice();
}

void BuildListController::OnRecomingTime(int seconds) {
  // Time spent away is taken off each building's clock at once. The result may fall below zero: 60
  // seconds left after 90 away becomes -30.
  for (const auto& build : UserData::Instance().buildList)
    if (build->ID != 0) build->remainTime -= static_cast<float>(seconds);
}

void BuildListController::MakeTimers() {
  rk::GameObject* under = timerParent.Get();
  if (!under) return;
  for (const auto& build : UserData::Instance().buildList) {
    if (build->ID == 0) continue;
    const std::string name = ListItemBuild::TimerName(RowName(build->ID), build->ID);
    // A timer that already exists under this name is kept, so running this again adds no second
    // clock for a building.
    if (under->Find(name)) continue;
    under->AddChild(name).AddComponent<ListItemBuildTimer>().data = build.get();
  }
}

void BuildListController::Start() {
  UserData& user = UserData::Instance();
  // Rows for the shown catalogue entries come first; SetData then binds the owned records to them
  // and adds a row for an owned building that has none yet.
  for (BuildBase& base : user.buildBaseList) AddBase(base);
  for (const auto& build : user.buildList) SetData(*build);
  buildPickData = BalanceManager::GetBuilPickData();
  EventManager::AddListener(ListItemBuild::EVENT::BUY, this, &BuildListController::OnBuyConfirm);
  EventManager::AddListener(ListItemBuild::EVENT::SELL, this, &BuildListController::OnSellConfirm);
  UpdateList();
  UpdatePrice();
  for (const auto& item : itemList)
    if (ListItemBuild* row = item.Get()) row->OnLocalize();
}

void BuildListController::OnDisable() {
  // The announcement's routine ends with the panel: finish it rather than leave the wall up.
  if (announcing_ != 0) FinishAnnouncement();
}

void BuildListController::Refresh() {
  UpdatePrice();
  for (const auto& item : itemList)
    if (ListItemBuild* row = item.Get()) row->Refresh();
}

// ---- rows

ListItemBuild* BuildListController::Find(int ID) const {
  // Rows are held weakly, so dead ones and those without catalogue data are passed over.
  for (const auto& item : itemList)
    if (ListItemBuild* row = item.Get(); row && row->baseData() && row->baseData()->ID == ID) return row;
  return nullptr;
}

ListItemBuild* BuildListController::AddBase(BuildBase& data) {
  // A hidden catalogue entry gets no row, and an existing row is returned as it is, so one ID does
  // not end up with two rows.
  if (!data.isShow) return nullptr;
  if (ListItemBuild* row = Find(data.ID)) return row;
  if (!rowTemplate) return nullptr;
  rk::GameObject* under = parent.Get() ? parent.Get() : &GetGameObject();
  rk::GameObject& object = rowTemplate.Instantiate(GetEngine(), under);
  object.SetName(RowName(data.ID));
  ListItemBuild* row = object.GetComponent<ListItemBuild>();
  if (!row) return nullptr;
  row->timerParent = timerParent;
  row->SetBase(&data);
  itemList.emplace_back(row);
  return row;
}

ListItemBuild* BuildListController::AddBase(int ID, bool isShow) {
  // An existing row is returned before isShow is touched; the flag changes only when a row has to
  // be made.
  if (ListItemBuild* row = Find(ID)) return row;
  BuildBase* base = FindBase(ID);
  if (!base) return nullptr;
  base->isShow = isShow;
  ListItemBuild* row = AddBase(*base);
  UpdateList();
  return row;
}

void BuildListController::SetData(Build& data) {
  ListItemBuild* row = Find(data.ID);
  // An owned building whose catalogue entry was hidden is shown again here, which is how a first
  // purchase gets its row.
  if (!row && data.level > 0) row = AddBase(data.ID, true);
  if (row) row->SetData(&data);
}

void BuildListController::UpdatePrice() {
  UserData& user = UserData::Instance();
  BuildBase* home = FindBase(0);
  // Entry 0 is the purchase row and carries the price of the next draw; without it no price is
  // updated.
  if (!home) return;
  // The next purchase costs 2 x (the levels of every owned building) + 2; a building sells for
  // its level.
  int sum = 0;
  for (const auto& build : user.buildList) {
    if (build->ID == 0) continue;
    if (BuildBase* base = FindBase(build->ID)) base->priceValue = build->level;
    sum = rk::SaturatingAdd(sum, build->level);
  }
  // Levels 3 and 5 give 2 x 8 + 2 = 18, and owning nothing gives 2. The sums saturate because a
  // price that wrapped to a negative number would pass the contract check and pay the player.
  home->priceValue = rk::SaturatingAdd(rk::SaturatingMul(2, sum), 2);
  for (const auto& item : itemList)
    if (ListItemBuild* row = item.Get()) row->SetBase();
}

void BuildListController::RemoveList(ListItemBuild* item) {
  const auto it = std::find_if(itemList.begin(), itemList.end(),
                               [item](const rk::Weak<ListItemBuild>& w) { return item && w.Get() == item; });
  if (it == itemList.end()) return;
  // Only the weak entry is erased here, so `item` can still be used below. Lookups through
  // itemList stop finding the row before it is torn down.
  itemList.erase(it);
  rk::GameObject& object = item->GetGameObject();
  if (rk::GameObject* timer = item->item_timer.Get()) timer->Destroy();
  object.SetParent(&GetGameObject());
  object.SetActive(false);
  object.Destroy();
  UpdateList();
}

// ---- purchase

void BuildListController::OnBuyConfirm(ListItemBuild* item) {
  selectItem = item;
  if (!item || !item->baseData()) return;
  if (UserData::Instance().contract < item->baseData()->priceValue) {
    Defines::Popup(NoticeType::Confirm, Defines::GetLocalization(Defines::CSV::Game_WantContract));
    return;
  }
  // The question can outlast this list, so the answer holds it weakly and does nothing once it is
  // gone.
  const rk::Weak<BuildListController> self(this);
  Defines::Popup(NoticeType::YesOrNo, Defines::GetLocalization(Defines::CSV::Game_Buy_Detail))->YesFunction =
      [self] {
        if (BuildListController* list = self.Get()) list->OnBuy();
      };
}

void BuildListController::OnBuy() {
  // The draw comes before the payment, so a player with nothing left to draw is not charged.
  const int pick = GetPickNum();
  if (pick == -1) {
    Defines::Popup(NoticeType::Confirm, Defines::GetLocalization(Defines::CSV::Game_Build_LevelMaxAll));
    return;
  }
  ListItemBuild* item = selectItem.Get();
  UserData& user = UserData::Instance();
  // Checked again because the row or the contracts may have changed while the question was open.
  if (!item || !item->baseData() || user.contract < item->baseData()->priceValue) {
    Defines::Popup(NoticeType::Confirm, Defines::GetLocalization(Defines::CSV::Game_WantContract));
    return;
  }
  // The price is taken before the levels change, since the Refresh at the end raises it for the
  // next purchase.
  EventManager::Broadcast(TopUIKeys::EVENT::ADD_CONTRACT, -item->baseData()->priceValue);
  Defines::PlaySFX("NewsPaper");

  Build* build = FindBuild(pick);
  // Drawing an owned building raises its level and shows the result at once; a new one gets a
  // record at level 1 with its full cooldown and is announced first.
  if (build) {
    build->level = std::min(build->level + 1, ListItemBuild::kMaxLevel);
    const std::string name = Defines::GetLocalization(Format("Name_Build{0}", pick));
    EventManager::Broadcast(
        TextNotice::EVENT::CUSTOM_TEXT,
        Format(Defines::GetLocalization(Defines::CSV::Game_Build_LevelNotice), name, build->level));
    ShowDraw(pick);
  } else {
    const BuildBase* base = FindBase(pick);
    build = &Append(user.buildList,
                    Build{.ID = pick,
                          .level = 1,
                          .remainTime = base ? static_cast<float>(user.GetBuildCooltime(*base)) : 0.f});
    StartRoutine(IE_BuildGet(pick));
  }
  SetData(*build);
  EventManager::Broadcast(EVENT::BUY, build);
  // Prices follow the levels just changed: the first building ever drawn costs 2 and moves the
  // next price to 4.
  Refresh();
}

rk::Routine BuildListController::IE_BuildGet(int ID) {
  // A second draw during the wait finishes the first announcement now, so its building still gets
  // its event and popup.
  if (announcing_ != 0) FinishAnnouncement();
  announcing_ = ID;
  EventManager::Broadcast(GameManagerKeys::EVENT::WALL, true);
  co_await rk::Seconds{kAnnounceSeconds};
  // If OnDisable or a later draw has already finished this announcement, announcing_ no longer
  // holds this ID and nothing is repeated.
  if (announcing_ == ID) FinishAnnouncement();
}

void BuildListController::FinishAnnouncement() {
  const int ID = announcing_;
  // Cleared before the broadcasts, so a listener that disables the panel does not make OnDisable
  // finish the same announcement again.
  announcing_ = 0;
  EventManager::Broadcast(GameManagerKeys::EVENT::BUILD_GET, ID);
  EventManager::Broadcast(GameManagerKeys::EVENT::WALL, false);
  ShowDraw(ID);
}

void BuildListController::ShowDraw(int ID) {
  PopupBuildGet* popup = popupBuildGet.Get();
  if (!popup) return;
  // The popup is asked to open before it is given its building. With no popup wired, the draw
  // still counts but shows nothing.
  EventManager::Broadcast(GameManagerKeys::EVENT::POPUP_OPEN, GameManagerKeys::POPUP_LIST::BUILD_GET);
  popup->SetBuild(ID);
}

// ---- sale

void BuildListController::OnSellConfirm(ListItemBuild* item) {
  selectItem = item;
  const rk::Weak<BuildListController> self(this);
  Defines::Popup(NoticeType::YesOrNo, Defines::GetLocalization(Defines::CSV::Game_Sell_Detail))->YesFunction =
      [self] {
        if (BuildListController* list = self.Get()) list->OnSell();
      };
}

void BuildListController::OnSell() {
  ListItemBuild* item = selectItem.Get();
  // The row may have gone or lost its record while the question was open; then nothing is sold.
  if (!item || !item->baseData() || !item->data()) return;
  BuildBase& base = *item->baseData();
  const int ID = base.ID;
  if (ID == 0) return;  // the purchase row sells nothing
  // Keeps the catalogue entry from getting a row again until a new purchase turns it back on
  // through SetData.
  base.isShow = false;
  // The payment is the price UpdatePrice last set, which is the building's level, and is read
  // before the record is erased.
  EventManager::Broadcast(TopUIKeys::EVENT::ADD_CONTRACT, base.priceValue);
  // The clock and the row point at the record: both go with it.
  if (rk::GameObject* timer = item->item_timer.Get())
    if (auto* clock = timer->GetComponent<ListItemBuildTimer>()) clock->data = nullptr;
  auto& builds = UserData::Instance().buildList;
  std::erase_if(builds, [ID](const auto& b) { return b->ID == ID; });
  // Listeners get the ID, not the record, because the record no longer exists at this point.
  EventManager::Broadcast(EVENT::SELL, ID);
  selectItem = nullptr;
  RemoveList(item);
  // The next draw gets cheaper: selling the level 5 building out of levels 3 and 5 takes the price
  // from 18 to 8.
  Refresh();
}

}  // namespace rusket
