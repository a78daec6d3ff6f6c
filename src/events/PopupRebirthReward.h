#pragma once
// The rebirth reward, opened at the start after a rebirth while the record still holds its
// points: contracts (the points), rubies (building 4's strength) and coins (building 5's). Its
// close button pays all three in one save and clears the points; until then nothing is paid and
// the popup comes back at the next start.

#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class Label;
}  // namespace rk

namespace rusket {

class PopupRebirthReward : public APopup {
 public:
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Label> lb_contract_count{*this, "lb_contract_count"};
  rk::Required<rk::Label> lb_ruby_count{*this, "lb_ruby_count"};
  rk::Required<rk::Label> lb_coin_count{*this, "lb_coin_count"};

  int reward_contract = 0;
  int reward_ruby = 0;
  int reward_coin = 0;

  void Awake() override;

  void SetReward(int count);
  void ClickClose();
};

}  // namespace rusket
