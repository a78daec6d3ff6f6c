#pragma once
// The free-rubies offer of the random events: while it is on screen no new random event starts.
// "Watch" closes it and plays a rewarded video; a video watched to the end pays a ruby count
// drawn from RubyTable (TopUI::EVENT::REWARD_RUBY), an unfinished one pays nothing.

#include <array>

#include "engine/Object.h"
#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class Label;
class Random;
}  // namespace rk

namespace rusket {

class PopupVideo : public APopup {
 public:
  /// A whole number r drawn from 0 to 99 pays the count of the first row whose bound exceeds r.
  struct RubyOdds {
    int below;
    int rubies;
  };
  static constexpr std::array<RubyOdds, 6> RubyTable{{{1, 7}, {5, 6}, {15, 5}, {30, 4}, {50, 3}, {100, 2}}};

  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Button> btn_show{*this, "btn_show"};
  rk::Required<rk::Label> lb_no{*this, "lb_no"};
  rk::Required<rk::Label> lb_ruby_count{*this, "lb_ruby_count"};

  /// The rubies for a draw r in 0..99.
  static int RubiesFor(int r);
  static int DrawRubies(rk::Random& random);
  /// What a video pays: the fewest and the most rubies of the table.
  static int MinRubies();
  static int MaxRubies();

  /// Binds the buttons, which its builder wires before it wakes.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnClose();
  void OnShow();
  /// The video's outcome: watched to the end or not.
  static void OnVideoFinished(bool watched, rk::Random& random);
};

}  // namespace rusket
