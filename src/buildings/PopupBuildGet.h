#pragma once
// The popup that shows what a building draw brought: the building's picture, its name and its
// level.

#include "engine/Object.h"
#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class Label;
class Sprite;
}  // namespace rk

namespace rusket {

class PopupBuildGet : public APopup {
 public:
  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Sprite> icon{*this, "icon"};
  rk::Required<rk::Label> lb_name{*this, "lb_name"};
  rk::Weak<rk::Label> lb_level;

  /// Binds the close button, which its builder wires before it wakes.
  void Awake() override;
  /// Shows building `ID` at its level in the record, with a sound and a burst behind it.
  void SetBuild(int ID);
  int shownID = 0;
};

}  // namespace rusket
