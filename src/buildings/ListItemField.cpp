/*
 * Shows one field and offers the single step open to it, worked out from the record's flags.
 * SetBase supplies name and price, SetData then sets picture, background, button state and detail
 * text, and CheckButton switches the ticket button when the coins change. SetBase has to come
 * first, because the picture, the price check and the detail text read the catalogue entry.
 * Presses only broadcast and leave the record alone.
 */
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

// The name starts as the locked one until SetBase binds the field's own; a SetBase made before
// Awake would be overwritten here.
void ListItemField::Awake() {
  Defines::LocalizeLabel(lb_name.Get(), rk::EnumName(Defines::CSV::Name_Map_Lock));
}

void ListItemField::Start() {
  EventManager::AddListener(GlobalOption::Event::Localize, this, &ListItemField::OnLocalize);
  EventManager::AddListener(CoinControllerKeys::EVENT::UPDATE_COIN, this, &ListItemField::CheckButton);
  rk::Weak<ListItemField> self(this);
  btn_action->AddOnClick([self] {
    if (ListItemField* row = self.Get()) row->ClickAction(&row->GetGameObject());
  });
  OnLocalize();
}

bool ListItemField::Greyed() const { return bg->Grey(); }

void ListItemField::ClickAction(rk::GameObject* /*go*/) {
  // The price is not looked at here: a field that cannot be afforded is held back by CheckButton,
  // which turns the button's collider off.
  if (data == nullptr || data->isHere || data->isLock) return;
  if (data->isClear)
    EventManager::Broadcast(EVENT::MOVE, this);
  else
    EventManager::Broadcast(EVENT::TICKET_BUY, this);
}

void ListItemField::SetButtonState(BUTTON_STATE state) {
  state_ = state;
  goLock->SetActive(state == BUTTON_STATE::LOCK);
  goTicket->SetActive(state == BUTTON_STATE::TICKET);
  goCost->SetActive(state == BUTTON_STATE::TICKET);
  goHere->SetActive(state == BUTTON_STATE::HERE);
  icon_select->SetActive(state == BUTTON_STATE::HERE);
  goMove->SetActive(state == BUTTON_STATE::MOVE);
}

void ListItemField::SetEnableButton(bool enable) {
  enabled_ = enable;
  btn_action->SetColliderEnabled(enable);
  btn_disable->SetActive(!enable);
}

void ListItemField::SetBase(const FieldBase& base) {
  baseData = &base;
  Defines::LocalizeLabel(lb_name.Get(), base.nameKey);
  spr_cost->SetSpriteName(CostIcon(base.priceKind));
  lb_cost->SetText(Format(Defines::NumberFormat, base.priceValue));
}

void ListItemField::SetData(Field* field) {
  data = field;
  if (data == nullptr) return;
  // An open field that is not cleared yet still shows the lock picture.
  const bool playable = !data->isLock && data->isClear;
  if (baseData != nullptr) {
    icon->SetSpriteName(playable ? baseData->iconName : baseData->iconLockName);
    icon->MakePixelPerfect();
  }
  // Lock is tested first, then here, then clear, so a cleared field being played shows HERE and
  // not MOVE.
  if (data->isLock) {
    bg->SetGrey(true);
    SetButtonState(BUTTON_STATE::LOCK);
    SetEnableButton(false);
  } else if (data->isHere) {
    SetButtonState(BUTTON_STATE::HERE);
    SetEnableButton(false);
    bg->SetGrey(false);
  } else if (data->isClear) {
    SetButtonState(BUTTON_STATE::MOVE);
    SetEnableButton(true);
    bg->SetGrey(false);
  } else {
    bg->SetGrey(true);
    SetButtonState(BUTTON_STATE::TICKET);
    CheckButton();
  }
  OnLocalize();
}

void ListItemField::SetData() {
  if (data != nullptr) SetData(data);
}

void ListItemField::CheckButton() {
  // A coin change reaches rows in any state, so those whose button SetData has already fixed are
  // left alone.
  if (data == nullptr || baseData == nullptr || data->isLock || data->isHere || data->isClear) return;
  // The exact price is enough: 500 coins enable a 500 ticket, 499 do not.
  SetEnableButton(UserData::Instance().coin >= baseData->priceValue);
}

void ListItemField::OnLocalize() {
  if (data == nullptr) return;
  const std::string key = data->isLock
                              ? Format(Defines::CSVFormat(Defines::CSV::Name_Map_Lock_Detail), data->ID)
                          : baseData ? baseData->detailKey
                                     : std::string();
  std::string text = Defines::GetLocalization(key);
  // Wrapped before the figures go in, so the test sees only the localised text and not the colours
  // added below.
  if (text.find("[-]") == std::string::npos)
    text = Defines::HexToString(text, Greyed() ? kDetailGreyColor : kDetailColor);
  if (baseData != nullptr && text.find("{0}") != std::string::npos) {
    // A bonus of 3 adds "(+3)" as the third figure, after item level and rail speed; a bonus of 0
    // leaves that place empty.
    const int bonus = UserData::Instance().GetBuildLevelForPower(2);
    const std::string speedBonus =
        bonus == 0 ? std::string() : Defines::HexToString(Format("(+{0})", bonus), kBonusColor);
    text = Format(text, Defines::HexToString(std::to_string(baseData->itemLevel), kFigureColor),
                  Defines::HexToString(std::to_string(baseData->railSpeed), kFigureColor), speedBonus);
  }
  lb_detail->SetText(text);
}

}  // namespace rusket
