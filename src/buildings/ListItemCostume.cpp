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

void Show(const rk::Weak<rk::GameObject>& o, bool on) {
  if (rk::GameObject* g = o.Get()) g->SetActive(on);
}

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
  if (!bound_) {
    if (rk::Button* b = btn_action.Get()) {
      bound_ = true;
      rk::Weak<ListItemCostume> self(this);
      b->AddOnClick([self] {
        if (ListItemCostume* row = self.Get()) row->ClickAction(&row->GetGameObject());
      });
    }
  }
  SetEnableButton(true);
  OnLocalize();
}

bool ListItemCostume::Greyed() const {
  const rk::Sprite* s = bg.Get();
  return s != nullptr && s->Grey();
}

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
  Show(goCost, state == BUTTON_STATE::BUY);
  Show(goBuy, state == BUTTON_STATE::BUY);
  Show(goDress, state == BUTTON_STATE::DRESS);
  Show(goUndress, state == BUTTON_STATE::UNDRESS);
  Show(icon_select, state == BUTTON_STATE::UNDRESS);
}

void ListItemCostume::SetEnableButton(bool enable) {
  if (rk::Button* b = btn_action.Get()) b->SetColliderEnabled(enable);
  Show(btn_action_on, enable);
}

void ListItemCostume::SetBase(const CostumeBase& base) {
  baseData = &base;
  Defines::LocalizeLabel(lb_name.Get(), base.nameKey);
  if (rk::Sprite* s = icon.Get()) {
    s->SetSpriteName(base.iconName);
    s->MakePixelPerfect();
  }
  if (rk::Sprite* s = spr_cost.Get()) s->SetSpriteName(CostIcon(base.priceKind));
  if (rk::Label* l = lb_cost.Get()) l->SetText(Format(Defines::NumberFormat, base.priceValue));
  SetButtonState(BUTTON_STATE::BUY);
  OnLocalize();
}

void ListItemCostume::SetData(Costume* costume) {
  data = costume;
  if (data == nullptr) return;
  if (rk::Sprite* s = bg.Get()) s->SetGrey(!data->isBuy);
  if (!data->isBuy)
    SetButtonState(BUTTON_STATE::BUY);
  else
    SetButtonState(data->isEquip ? BUTTON_STATE::UNDRESS : BUTTON_STATE::DRESS);
  OnLocalize();
}

void ListItemCostume::SetData() {
  if (data != nullptr) SetData(data);
}

void ListItemCostume::OnLocalize() {
  rk::Label* detail = lb_detail.Get();
  if (detail == nullptr || baseData == nullptr) return;
  // The colour follows the background, so the text is localised again first.
  std::string text = Defines::GetLocalization(baseData->detailKey);
  if (text.find("[-]") == std::string::npos)
    text = Defines::HexToString(text, Greyed() ? kDetailGreyColor : kDetailColor);
  detail->SetText(text);
}

}  // namespace rusket
