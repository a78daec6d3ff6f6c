#pragma once
// The rebirth notice (skill 6's level-up opens it): the contracts a rebirth would pay now, as
// skill points, ally points and the sick-ally penalty, worked out 0.7 s after opening behind the
// loading indicator. Its rebirth button raises GameManagerKeys::EVENT::REBIRTH.

#include "engine/Required.h"
#include "engine/Routine.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class Label;
}  // namespace rk

namespace rusket {

class PopupRebirthNotice : public APopup {
 public:
  /// The notice's figures, from the record's five price totals.
  struct Points {
    int skill = 0;             // 1 to 100
    int ally = 0;              // 0 to 100
    int penalty = 0;           // 0 to the ally points
    int total = 0;             // what a rebirth pays
    float skillPercent = 0.f;  // not clamped
    float allyPercent = 0.f;
  };

  rk::Required<rk::Button> btn_rebirth{*this, "btn_rebirth"};
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Label> lb_contract1{*this, "lb_contract1"};
  rk::Required<rk::Label> lb_contract2{*this, "lb_contract2"};
  rk::Required<rk::Label> lb_contract3{*this, "lb_contract3"};
  rk::Required<rk::Label> lb_contractTotal{*this, "lb_contractTotal"};
  rk::Required<rk::Label> lb_contract1per{*this, "lb_contract1per"};
  rk::Required<rk::Label> lb_contract2per{*this, "lb_contract2per"};

  static Points Compute(int currentSkill, int maxSkill, int currentAlly, int maxAlly, int poison);
  static Points ComputeNow();

  void Awake() override;
  void OnDisable() override;
  void Open() override;

  void InitLabel();
  rk::Routine SetResult();
  void ShowPoints(const Points& p);
  void ClickRebirth();
  void ClickClose();

 private:
  bool loading_ = false;  // the loading indicator is up for the figures
};

}  // namespace rusket
