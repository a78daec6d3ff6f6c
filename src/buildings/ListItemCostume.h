#pragma once
// One row of the costume list: the costume's picture, name, effect and price, and one button for
// its next step: buy it (BUY), wear it (DRESS) or take it off (UNDRESS).
//
// Raises BUY, DRESS and UNDRESS (ListItemCostume*) when its button is pressed.

#include <string_view>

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

class CostumeBase;
struct Costume;

class ListItemCostume : public rk::Component {
 public:
  RK_ENUM(BUTTON_STATE, BUY, DRESS, UNDRESS)
  RK_ENUM(EVENT, BUY, DRESS, UNDRESS)
  static constexpr std::string_view kDetailColor = "b5762b";
  static constexpr std::string_view kDetailGreyColor = "8c8478";

  rk::Required<rk::Sprite> bg{*this, "bg"};
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Required<rk::Label> lb_detail{*this, "lb_detail"};
  rk::Required<rk::Sprite> spr_cost{*this, "spr_cost"};
  rk::Required<rk::Label> lb_cost{*this, "lb_cost"};
  rk::Required<rk::Sprite> icon{*this, "icon"};
  rk::Required<rk::GameObject> icon_select{*this, "icon_select"};
  rk::Required<rk::Button> btn_action{*this, "btn_action"};
  rk::Required<rk::GameObject> btn_action_on{*this, "btn_action_on"};  // the button's enabled look
  rk::Required<rk::GameObject> goBuy{*this, "goBuy"};
  rk::Required<rk::GameObject> goDress{*this, "goDress"};
  rk::Required<rk::GameObject> goUndress{*this, "goUndress"};
  rk::Required<rk::GameObject> goCost{*this, "goCost"};
  /// The catalogue entry and the record shown; both outlive the row.
  const CostumeBase* baseData = nullptr;
  Costume* data = nullptr;

  void Start() override;

  void ClickAction(rk::GameObject* go);
  void SetButtonState(BUTTON_STATE state);
  void SetEnableButton(bool enable);
  void SetBase(const CostumeBase& base);
  void SetData(Costume* costume);
  /// Draws the stored record again.
  void SetData();
  void Refresh() { SetData(); }
  void OnLocalize();

  BUTTON_STATE State() const { return state_; }
  bool Greyed() const;

 private:
  BUTTON_STATE state_ = BUTTON_STATE::BUY;
};

}  // namespace rusket
