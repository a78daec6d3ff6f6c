#pragma once
// The options: music, sound and notification switches that apply and persist at once, the
// language list, the statistics, the cloud save, the support mail, the game's page, restoring
// purchases, and the reset after a yes. The version shows as "ver.X".

#include "engine/Object.h"
#include "engine/Required.h"
#include "ui/APopup.h"

namespace rk {
class Button;
class Label;
class Toggle;
}  // namespace rk

namespace rusket {

class PopupOption : public APopup {
 public:
  /// Switch labels: dark brown while on, grey while off.
  static constexpr const char* kOnColor = "4A2600";
  static constexpr const char* kOffColor = "45423F";

  rk::Required<rk::Button> btn_close{*this, "btn_close"};
  rk::Required<rk::Button> btn_close2{*this, "btn_close2"};
  rk::Required<rk::Toggle> btn_music{*this, "btn_music"};
  rk::Required<rk::Toggle> btn_sfx{*this, "btn_sfx"};
  rk::Required<rk::Toggle> btn_notification{*this, "btn_notification"};
  rk::Required<rk::Button> btn_statistics{*this, "btn_statistics"};
  rk::Required<rk::Button> btn_contact{*this, "btn_contact"};
  rk::Required<rk::Button> btn_cloud{*this, "btn_cloud"};
  rk::Required<rk::Button> btn_language{*this, "btn_language"};
  rk::Required<rk::Button> btn_team{*this, "btn_team"};
  rk::Required<rk::Button> btn_restore{*this, "btn_restore"};
  rk::Required<rk::Button> btn_reset{*this, "btn_reset"};
  rk::Required<rk::Label> lb_music{*this, "lb_music"};
  rk::Required<rk::Label> lb_sound{*this, "lb_sound"};
  rk::Required<rk::Label> lb_notification{*this, "lb_notification"};
  rk::Required<rk::Label> lb_version{*this, "lb_version"};

  void Awake() override;
  void Open() override;

  void OnMusic(bool on);
  void OnSound(bool on);
  void OnNotification(bool on);
  /// Asks, then resets the whole game; No changes nothing.
  void GoReset();

 private:
  void Paint();
  bool syncing_ = false;  // the toggles are being set from the record, not by the player
};

}  // namespace rusket
