/*
 * Binds the option popup's buttons and switches once in Awake and reloads the switches from
 * UserData on each Open. Several buttons only broadcast an event for other code to act on, while a
 * switch writes its new value to UserData, has it stored and repaints the captions. syncing_ keeps
 * the two directions apart, so loading the record into the switches does not run the handlers that
 * write it back.
 */
#include "options/PopupOption.h"

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/NoticeInfo.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "keys/GameManagerKeys.h"
#include "keys/IAPManagerKeys.h"
#include "platform/LarkCommon.h"
#include "platform/LarkDefines.h"
#include "state/UserData.h"

namespace rusket {

namespace {

void Recolor(rk::Label& label, bool on) {
  glm::vec4 color{1.f};
  rk::ParseHexColor(on ? PopupOption::kOnColor : PopupOption::kOffColor, color);
  label.SetColor(color);
}

}  // namespace

void PopupOption::Awake() {
  rk::Weak<PopupOption> self(this);
  // The wrapper resolves the weak reference before it runs the action, so an action can use the
  // popup it is handed without a lifetime check of its own.
  const auto click = [self](rk::Button& button, auto action) {
    button.AddOnClick([self, action] {
      if (PopupOption* p = self.Get()) {
        Defines::PlaySFX("Click");
        action(*p);
      }
    });
  };
  const auto close = [](PopupOption& p) { p.ClosePopup(); };
  click(*btn_close, close);
  click(*btn_close2, close);
  const auto open = [](GameManagerKeys::POPUP_LIST kind) {
    return [kind](PopupOption&) { EventManager::Broadcast(GameManagerKeys::EVENT::POPUP_OPEN, kind); };
  };
  click(*btn_language, open(GameManagerKeys::POPUP_LIST::LANGUAGE));
  click(*btn_statistics, open(GameManagerKeys::POPUP_LIST::STATISTICS));
  click(*btn_cloud, open(GameManagerKeys::POPUP_LIST::CLOUD_SAVE));
  click(*btn_contact, [](PopupOption&) { EventManager::Broadcast(LarkCommon::EVENT::SendMail); });
  click(*btn_restore, [](PopupOption&) { EventManager::Broadcast(IAPManagerKeys::EVENT::RestoreItem); });
  click(*btn_team, [](PopupOption& p) {
    const std::string& page = LarkDefines::Settings().facebook_url;
    if (!page.empty()) p.GetEngine().GetBackend().OpenUrl(page);
  });
  click(*btn_reset, [](PopupOption& p) { p.GoReset(); });

  const auto toggle = [self](rk::Toggle& t, void (PopupOption::*handler)(bool)) {
    t.AddOnChange([self, handler](bool on) {
      PopupOption* p = self.Get();
      // Changes made while Open loads the switches stop here, with no click sound and no write to
      // UserData.
      if (p == nullptr || p->syncing_) return;
      Defines::PlaySFX("Click");
      (p->*handler)(on);
    });
  };
  toggle(*btn_music, &PopupOption::OnMusic);
  toggle(*btn_sfx, &PopupOption::OnSound);
  toggle(*btn_notification, &PopupOption::OnNotification);
}

void PopupOption::Open() {
  APopup::Open();
  lb_version->SetText(Format("ver.{0}", UserData::VersionText()));
  UserData& user = UserData::Instance();
  syncing_ = true;
  // isBGM and isSFX are numbers, not flags: 1 shows the switch as on, anything else as off.
  btn_music->SetValue(user.isBGM() == 1);
  btn_sfx->SetValue(user.isSFX() == 1);
  btn_notification->SetValue(user.isNotification);
  syncing_ = false;
  // Painted here because the handlers that otherwise repaint were held back by syncing_.
  Paint();
}

void PopupOption::Paint() {
  Recolor(*lb_music, btn_music->Value());
  Recolor(*lb_sound, btn_sfx->Value());
  Recolor(*lb_notification, btn_notification->Value());
}

void PopupOption::OnMusic(bool on) {
  UserData& user = UserData::Instance();
  user.isBGM(on ? 1 : 0);
  // The popup list keeps the music at half volume while popups are open.
  user.SetVolumeMusic(0.5f);
  GetEngine().Prefs().Flush();
  Paint();
}

void PopupOption::OnSound(bool on) {
  UserData::Instance().isSFX(on ? 1 : 0);
  GetEngine().Prefs().Flush();
  Paint();
}

void PopupOption::OnNotification(bool on) {
  UserData& user = UserData::Instance();
  user.isNotification = on;
  // This switch is stored through UserData::Save, whereas the two sound switches flush the
  // engine's Prefs.
  user.Save(true);
  Paint();
}

void PopupOption::GoReset() {
  // The reset itself is left to whoever listens for RESET; this only ties that broadcast to the
  // Yes answer.
  Defines::Popup(NoticeType::YesOrNo, Defines::GetLocalization(Defines::CSV::Base_Reset_Ask))->YesFunction =
      [] { EventManager::Broadcast(GameManagerKeys::EVENT::RESET); };
}

}  // namespace rusket
