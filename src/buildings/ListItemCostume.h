#pragma once
// One row of the costume list: the costume's picture, name, effect and price, and one button for
// its next step: buy it (BUY), wear it (DRESS) or take it off (UNDRESS).
//
// Raises BUY, DRESS and UNDRESS (ListItemCostume*) when its button is pressed.

#include <string_view>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"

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

  rk::Weak<rk::Sprite> bg;
  rk::Weak<rk::Label> lb_name;
  rk::Weak<rk::Label> lb_detail;
  rk::Weak<rk::Sprite> spr_cost;
  rk::Weak<rk::Label> lb_cost;
  rk::Weak<rk::Sprite> icon;
  rk::Weak<rk::GameObject> icon_select;
  rk::Weak<rk::Button> btn_action;
  rk::Weak<rk::GameObject> btn_action_on;  // the button's enabled look
  rk::Weak<rk::GameObject> goBuy;
  rk::Weak<rk::GameObject> goDress;
  rk::Weak<rk::GameObject> goUndress;
  rk::Weak<rk::GameObject> goCost;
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
  bool bound_ = false;
};

}  // namespace rusket
