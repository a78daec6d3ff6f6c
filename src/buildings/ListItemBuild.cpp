/*
 * Draws one row of the building list and keeps its cooldown text current. ID 0 is the purchase
 * entry, with buy controls; any other ID is a building, with sell controls, coin power and a
 * cooldown. SetBase fills in the catalogue texts and price, SetData attaches the owned record and
 * makes sure its clock exists, and OnLocalize then adds level and value to the freshly bound
 * texts, which is why Refresh calls them in that order. Clicks are only broadcast with the row
 * itself; the list decides what they do.
 */
#include "buildings/ListItemBuild.h"

#include <cmath>

#include "buildings/ListItemBuildTimer.h"
#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "data/BuildBase.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "state/OwnedItems.h"
#include "state/UserData.h"

namespace rusket {

namespace {

const char* PriceIcon(BuildBase::PRICE_KIND kind) {
  switch (kind) {
    case BuildBase::PRICE_KIND::RUBY:
      return "icon_ruby";
    case BuildBase::PRICE_KIND::CONTRACT:
      return "icon_contract";
    default:
      return "icon_coin_s";
  }
}

}  // namespace

void ListItemBuild::Awake() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &ListItemBuild::OnLocalize);
  btnBuy->AddOnClick([this] { ClickBuy(); });
  btnSell->AddOnClick([this] { ClickSell(); });
  SetEnableButton(true);
}

void ListItemBuild::Update() { UpdateCooltime(); }

void ListItemBuild::ClickBuy() {
  // A row without a record stays silent, so the purchase entry needs one too, with ID 0.
  if (data_) EventManager::Broadcast(EVENT::BUY, this);
}

void ListItemBuild::ClickSell() {
  if (data_) EventManager::Broadcast(EVENT::SELL, this);
}

void ListItemBuild::SetEnableButton(bool enable) {
  btnBuy->SetColliderEnabled(enable);
  btnSell->SetColliderEnabled(enable);
}

void ListItemBuild::SetBase() {
  if (baseData_) SetBase(baseData_);
}

void ListItemBuild::SetBase(BuildBase* base) {
  baseData_ = base;
  if (!base) return;
  Defines::LocalizeLabel(lb_detail.Get(), base->detailKey);
  Defines::LocalizeLabel(lb_name.Get(), base->nameKey);
  const bool isHome = base->ID == 0;
  // The purchase entry has no picture of its own.
  icon->SetSpriteName(base->iconName.empty() ? std::string(kDrawIcon) : base->iconName);
  icon->MakePixelPerfect();
  // The purchase entry's name and detail are one text: say it once, over both lines' room.
  const bool oneText = base->detailKey == base->nameKey;
  lb_detail->GetGameObject().SetActive(!oneText);
  // SetBase runs again on every Refresh. Without the flag the name would drift further down and
  // double in height each time: with lines at 20 and -10 it moves to 5 once, but would then go to
  // -2.5.
  if (oneText && !oneTextLaidOut_) {
    oneTextLaidOut_ = true;
    const glm::vec3 top = lb_name->GetGameObject().LocalPosition();
    const glm::vec3 mid = lb_detail->GetGameObject().LocalPosition();
    lb_name->GetGameObject().SetLocalPosition({top.x, (top.y + mid.y) / 2.f, top.z});
    lb_name->SetSize({lb_name->Size().x, 2.f * lb_name->Size().y});
  }
  bg->SetSpriteName(isHome ? "img_list_bg02" : "img_list_bg01");
  // The price belongs to buying on the purchase entry and to selling on an owned building.
  rk::Sprite& costIcon = isHome ? *spr_buy_cost : *spr_sell_cost;
  rk::Label& cost = isHome ? *lb_buy_cost : *lb_sell_cost;
  costIcon.SetSpriteName(PriceIcon(base->priceKind));
  cost.SetText(Format(Defines::NumberFormat, base->priceValue));
  // Forces the next UpdateCooltime to write its line even if coins and seconds are unchanged.
  shownCoins_ = -1;  // the labels were localised again
}

void ListItemBuild::SetData() {
  if (data_) SetData(data_);
}

void ListItemBuild::SetData(Build* build) {
  data_ = build;
  if (!build) return;
  // Done on each call, so the clock follows whichever record the row now holds.
  MakeTimer();
  const bool isHome = build->ID == 0;
  goCoin->SetActive(!isHome);
  goSell->SetActive(!isHome);
  btnSell->GetGameObject().SetActive(!isHome);
  goBuy->SetActive(isHome);
  btnBuy->GetGameObject().SetActive(isHome);
}

void ListItemBuild::Refresh() {
  if (baseData_) SetBase(baseData_);
  if (data_) SetData(data_);
  OnLocalize();
}

std::string ListItemBuild::LevelPrefix(int level) {
  // Level 3 gives "Lv.3 " while it is below kMaxLevel; from kMaxLevel on the number gives way to
  // "Max ".
  return level < kMaxLevel ? Format("Lv.{0} ", level) : std::string("Max ");
}

void ListItemBuild::OnLocalize() {
  if (!data_ || data_->ID == 0) return;
  // A language change rebinds the labels to their keys first, so the decorations go on once.
  if (baseData_) {
    // Binding the plain texts again drops the earlier prefix and brings back the "{0}"
    // placeholder, so repeated calls neither stack prefixes nor keep an old value.
    Defines::LocalizeLabel(lb_name.Get(), baseData_->nameKey);
    Defines::LocalizeLabel(lb_detail.Get(), baseData_->detailKey);
  }
  const std::string name = lb_name->Text();
  if (name.find("Lv.") == std::string::npos)
    lb_name->SetText(Defines::HexToString(LevelPrefix(data_->level), kLevelColor) + name);
  std::string detail = lb_detail->Text();
  // Texts without a placeholder are left as they are; otherwise the building's current value goes
  // in, in its own colour.
  if (detail.find("{0}") != std::string::npos) {
    const int value = UserData::Instance().GetBuildLevelForPower(data_->ID);
    detail = Format(detail, Defines::HexToString(Format("{0}", value), kValueColor));
  }
  lb_detail->SetText(detail);
  Defines::ColorLabel(lb_detail.Get(), kDetailColor);
  shownCoins_ = -1;
}

void ListItemBuild::CoolLine(std::string& out, int coins, float remainTime) {
  // Rounds up, so the text reaches zero only when the cooldown is really over. 3725.2 seconds
  // become 3726 and read 01:02:06; negative time reads 00:00:00.
  const int total = remainTime > 0.f ? static_cast<int>(std::ceil(remainTime)) : 0;
  FormatTo(out, "{0:#,##0} ({1:D2}:{2:D2}:{3:D2})", coins, total / 3600, total / 60 % 60, total % 60);
}

void ListItemBuild::UpdateCooltime() {
  if (!data_ || data_->ID == 0 || !baseData_) return;
  const int coins = baseData_->coinPower * data_->level;
  // Must round as CoolLine does, or the comparison below would miss a change in the displayed
  // second.
  const int seconds = data_->remainTime > 0.f ? static_cast<int>(std::ceil(data_->remainTime)) : 0;
  // Formatted only when what it shows changes: a steady frame writes nothing.
  if (coins == shownCoins_ && seconds == shownSeconds_) return;
  shownCoins_ = coins;
  shownSeconds_ = seconds;
  CoolLine(coolText_, coins, data_->remainTime);
  lb_coinPower->SetText(coolText_);
}

// Joins row name and ID, so row "build" with ID 3 gives "build_3". MakeTimer searches by this
// name, so a changed format would miss existing clocks and create second ones.
std::string ListItemBuild::TimerName(std::string_view rowName, int ID) {
  return Format("{0}_{1}", std::string(rowName), ID);
}

void ListItemBuild::MakeTimer() {
  if (!data_) return;
  rk::GameObject* timer = item_timer.Get();
  const std::string name = TimerName(GetGameObject().Name(), data_->ID);
  rk::GameObject* under = timerParent.Get();
  // An existing clock under timerParent is adopted before a new one is made, because two clocks on
  // one record would both count it down.
  if (!timer && under) timer = under->Find(name);
  if (!timer) timer = under ? &under->AddChild(name) : &GetEngine().CreateObject(name);
  item_timer = timer;
  auto* clock = timer->GetComponent<ListItemBuildTimer>();
  if (!clock) clock = &timer->AddComponent<ListItemBuildTimer>();
  // Set on reused clocks as well, since they may still point at an earlier record.
  clock->data = data_;
  timer->SetName(name);
}

}  // namespace rusket
