#pragma once
// The combo: consecutive catches, broken by a fail or by ten seconds without a catch. Feeds the
// best-combo statistic and the combo achievements.

#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Required.h"
#include "keys/ComboControllerKeys.h"

namespace rk {
class Animator;
class Label;
}  // namespace rk

namespace rusket {

class ComboController : public rk::Component, public ComboControllerKeys {
 public:
  /// Seconds a combo lasts without a catch.
  static constexpr float kComboTime = 10.f;
  /// The pulse plays from this combo on.
  static constexpr int kPulseFrom = 3;
  static constexpr const char* kPulseClip = "ComboPulse";

  rk::Required<rk::Label> lb_combo{*this, "lb_combo"};
  rk::Required<rk::Animator> anim{*this, "anim"};
  float remainTime = 0.f;
  int combo = 0;

  void Start() override;
  void Update() override;
  void SuccessCombo();
  void FailCombo();

 private:
  std::string text_;  // the label's text, formatted in place
};

}  // namespace rusket
