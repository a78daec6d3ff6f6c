/*
 * Draws one costume and turns a press on its button into the event for the costume's next step.
 * SetBase fills in the catalogue side, then SetData picks the grey background and the button state
 * from the player's record; that order matters, as SetBase puts the button back to BUY. A press
 * only broadcasts, so the row looks the same until SetData runs again.
 */
#include "buildings/ListItemCostume.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "data/CostumeBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "state/OwnedItems.h"

namespace rusket {

namespace {

const char* CostIcon(CostumeBase::PRICE_KIND kind) {
  switch (kind) {
    case CostumeBase::PRICE_KIND::RUBY:
      return "icon_ruby";
    case CostumeBase::PRICE_KIND::CONTRACT:
      return "icon_contract";
    default:
      return "icon_coin_s";
  }
}

}  // namespace

void ListItemCostume::Start() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &ListItemCostume::OnLocalize);
  // The callback holds the row weakly, so a press that arrives after the row is gone does nothing.
  rk::Weak<ListItemCostume> self(this);
  btn_action->AddOnClick([self] {
    if (ListItemCostume* row = self.Get()) row->ClickAction(&row->GetGameObject());
  });
  SetEnableButton(true);
  OnLocalize();
}

bool ListItemCostume::Greyed() const { return bg->Grey(); }

void ListItemCostume::ClickAction(rk::GameObject* /*go*/) {
  if (data == nullptr) return;
  if (!data->isBuy)
    EventManager::Broadcast(EVENT::BUY, this);
  else if (data->isEquip)
    EventManager::Broadcast(EVENT::UNDRESS, this);
  else
    EventManager::Broadcast(EVENT::DRESS, this);
}

void ListItemCostume::SetButtonState(BUTTON_STATE state) {
  state_ = state;
  goCost->SetActive(state == BUTTON_STATE::BUY);
  goBuy->SetActive(state == BUTTON_STATE::BUY);
  goDress->SetActive(state == BUTTON_STATE::DRESS);
  goUndress->SetActive(state == BUTTON_STATE::UNDRESS);
  icon_select->SetActive(state == BUTTON_STATE::UNDRESS);
}

void ListItemCostume::SetEnableButton(bool enable) {
  btn_action->SetColliderEnabled(enable);
  btn_action_on->SetActive(enable);
}

void ListItemCostume::SetBase(const CostumeBase& base) {
  baseData = &base;
  Defines::LocalizeLabel(lb_name.Get(), base.nameKey);
  icon->SetSpriteName(base.iconName);
  icon->MakePixelPerfect();
  spr_cost->SetSpriteName(CostIcon(base.priceKind));
  lb_cost->SetText(Format(Defines::NumberFormat, base.priceValue));
  SetButtonState(BUTTON_STATE::BUY);
  OnLocalize();
}

// A null record is stored too, which makes later presses do nothing, but the row keeps its last
// look.
void ListItemCostume::SetData(Costume* costume) {
  data = costume;
  if (data == nullptr) return;
  bg->SetGrey(!data->isBuy);
  if (!data->isBuy)
    SetButtonState(BUTTON_STATE::BUY);
  else
    SetButtonState(data->isEquip ? BUTTON_STATE::UNDRESS : BUTTON_STATE::DRESS);
  // Runs after SetGrey, because the detail colour is chosen from the background's grey state.
  OnLocalize();
}

void ListItemCostume::SetData() {
  if (data != nullptr) SetData(data);
}

void ListItemCostume::OnLocalize() {
  if (baseData == nullptr) return;
  // The colour follows the background, so the text is localised again first.
  std::string text = Defines::GetLocalization(baseData->detailKey);
  // Text that already holds a "[-]" brings its own colours and is not wrapped in the row's.
  if (text.find("[-]") == std::string::npos)
    text = Defines::HexToString(text, Greyed() ? kDetailGreyColor : kDetailColor);
  lb_detail->SetText(text);
}

}  // namespace rusket
