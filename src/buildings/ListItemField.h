#pragma once
// One row of the field list: the field's picture, name and detail, and one button whose state
// says what can be done there: nothing yet (LOCK), challenge its boss for the ticket price
// (TICKET), nothing, it is the field being played (HERE), or travel there (MOVE).
//
// Raises MOVE (ListItemField*) on a cleared field and TICKET_BUY (ListItemField*) on an open one.

#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"

namespace rk {
class Button;
class GameObject;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class FieldBase;
struct Field;

class ListItemField : public rk::Component {
 public:
  RK_ENUM(BUTTON_STATE, LOCK, TICKET, HERE, MOVE)
  RK_ENUM(EVENT, UNLOCK, MOVE, TICKET_BUY)
  /// Detail colours on a row that is playable now and on a greyed one.
  static constexpr std::string_view kDetailColor = "b5762b";
  static constexpr std::string_view kDetailGreyColor = "8c8478";
  /// The figures in the detail text, and the belt speed bonus of the speed building.
  static constexpr std::string_view kFigureColor = "1c7fa6";
  static constexpr std::string_view kBonusColor = "d08a00";

  rk::Required<rk::Sprite> bg{*this, "bg"};
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Required<rk::Label> lb_detail{*this, "lb_detail"};
  rk::Required<rk::Sprite> spr_cost{*this, "spr_cost"};
  rk::Required<rk::Label> lb_cost{*this, "lb_cost"};
  rk::Required<rk::Sprite> icon{*this, "icon"};
  rk::Required<rk::GameObject> icon_select{*this, "icon_select"};
  rk::Required<rk::Button> btn_action{*this, "btn_action"};
  rk::Required<rk::GameObject> btn_disable{*this, "btn_disable"};
  rk::Required<rk::GameObject> goTicket{*this, "goTicket"};
  rk::Required<rk::GameObject> goLock{*this, "goLock"};
  rk::Required<rk::GameObject> goHere{*this, "goHere"};
  rk::Required<rk::GameObject> goMove{*this, "goMove"};
  rk::Required<rk::GameObject> goCost{*this, "goCost"};
  /// The catalogue entry and the record shown; both outlive the row.
  const FieldBase* baseData = nullptr;
  Field* data = nullptr;

  void Awake() override;
  void Start() override;

  void ClickAction(rk::GameObject* go);
  void SetButtonState(BUTTON_STATE state);
  void SetEnableButton(bool enable);
  void SetBase(const FieldBase& base);
  /// Stores the record and draws the row for it.
  void SetData(Field* field);
  /// Draws the stored record again.
  void SetData();
  void Refresh() { SetData(); }
  /// Enables the ticket button while the coins cover the price (open, uncleared fields only).
  void CheckButton();
  void OnLocalize();

  BUTTON_STATE State() const { return state_; }
  bool ButtonEnabled() const { return enabled_; }
  bool Greyed() const;

 private:
  BUTTON_STATE state_ = BUTTON_STATE::LOCK;
  bool enabled_ = true;
};

}  // namespace rusket
