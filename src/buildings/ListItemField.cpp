#include "buildings/ListItemField.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "data/FieldBase.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "keys/CoinControllerKeys.h"
#include "state/OwnedItems.h"
#include "state/UserData.h"

namespace rusket {

namespace {

void Show(const rk::Weak<rk::GameObject>& o, bool on) {
  if (rk::GameObject* g = o.Get()) g->SetActive(on);
}

const char* CostIcon(FieldBase::PRICE_KIND kind) {
  switch (kind) {
    case FieldBase::PRICE_KIND::RUBY:
      return "icon_ruby";
    case FieldBase::PRICE_KIND::CONTRACT:
      return "icon_contract";
    default:
      return "icon_coin_s";
  }
}

}  // namespace

void ListItemField::Awake() {
  Defines::LocalizeLabel(lb_name.Get(), rk::EnumName(Defines::CSV::Name_Map_Lock));
}

void ListItemField::Start() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &ListItemField::OnLocalize);
  EventManager::AddListener(CoinControllerKeys::EVENT::UPDATE_COIN, this, &ListItemField::CheckButton);
  if (!bound_) {
    if (rk::Button* b = btn_action.Get()) {
      bound_ = true;
      rk::Weak<ListItemField> self(this);
      b->AddOnClick([self] {
        if (ListItemField* row = self.Get()) row->ClickAction(&row->GetGameObject());
      });
    }
  }
  OnLocalize();
}

bool ListItemField::Greyed() const {
  const rk::Sprite* s = bg.Get();
  return s != nullptr && s->Grey();
}

void ListItemField::ClickAction(rk::GameObject* /*go*/) {
  if (data == nullptr || data->isHere || data->isLock) return;
  if (data->isClear)
    EventManager::Broadcast(EVENT::MOVE, this);
  else
    EventManager::Broadcast(EVENT::TICKET_BUY, this);
}

void ListItemField::SetButtonState(BUTTON_STATE state) {
  state_ = state;
  Show(goLock, state == BUTTON_STATE::LOCK);
  Show(goTicket, state == BUTTON_STATE::TICKET);
  Show(goCost, state == BUTTON_STATE::TICKET);
  Show(goHere, state == BUTTON_STATE::HERE);
  Show(icon_select, state == BUTTON_STATE::HERE);
  Show(goMove, state == BUTTON_STATE::MOVE);
}

void ListItemField::SetEnableButton(bool enable) {
  enabled_ = enable;
  if (rk::Button* b = btn_action.Get()) b->SetColliderEnabled(enable);
  Show(btn_disable, !enable);
}

void ListItemField::SetBase(const FieldBase& base) {
  baseData = &base;
  Defines::LocalizeLabel(lb_name.Get(), base.nameKey);
  if (rk::Sprite* s = spr_cost.Get()) s->SetSpriteName(CostIcon(base.priceKind));
  if (rk::Label* l = lb_cost.Get()) l->SetText(Format(Defines::NumberFormat, base.priceValue));
}

void ListItemField::SetData(Field* field) {
  data = field;
  if (data == nullptr) return;
  const bool playable = !data->isLock && data->isClear;
  if (rk::Sprite* s = icon.Get(); s && baseData) {
    s->SetSpriteName(playable ? baseData->iconName : baseData->iconLockName);
    s->MakePixelPerfect();
  }
  rk::Sprite* back = bg.Get();
  if (data->isLock) {
    if (back) back->SetGrey(true);
    SetButtonState(BUTTON_STATE::LOCK);
    SetEnableButton(false);
  } else if (data->isHere) {
    SetButtonState(BUTTON_STATE::HERE);
    SetEnableButton(false);
    if (back) back->SetGrey(false);
  } else if (data->isClear) {
    SetButtonState(BUTTON_STATE::MOVE);
    SetEnableButton(true);
    if (back) back->SetGrey(false);
  } else {
    if (back) back->SetGrey(true);
    SetButtonState(BUTTON_STATE::TICKET);
    CheckButton();
  }
  OnLocalize();
}

void ListItemField::SetData() {
  if (data != nullptr) SetData(data);
}

void ListItemField::CheckButton() {
  if (data == nullptr || baseData == nullptr || data->isLock || data->isHere || data->isClear) return;
  SetEnableButton(UserData::Instance().coin >= baseData->priceValue);
}

void ListItemField::OnLocalize() {
  rk::Label* detail = lb_detail.Get();
  if (detail == nullptr || data == nullptr) return;
  const std::string key = data->isLock
                              ? Format(Defines::CSVFormat(Defines::CSV::Name_Map_Lock_Detail), data->ID)
                          : baseData ? baseData->detailKey
                                     : std::string();
  std::string text = Defines::GetLocalization(key);
  if (text.find("[-]") == std::string::npos)
    text = Defines::HexToString(text, Greyed() ? kDetailGreyColor : kDetailColor);
  if (baseData != nullptr && text.find("{0}") != std::string::npos) {
    const int bonus = UserData::Instance().GetBuildLevelForPower(2);
    const std::string speedBonus =
        bonus == 0 ? std::string() : Defines::HexToString(Format("(+{0})", bonus), kBonusColor);
    text = Format(text, Defines::HexToString(std::to_string(baseData->itemLevel), kFigureColor),
                  Defines::HexToString(std::to_string(baseData->railSpeed), kFigureColor), speedBonus);
  }
  detail->SetText(text);
}

}  // namespace rusket
