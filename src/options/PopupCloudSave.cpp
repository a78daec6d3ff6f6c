#include "options/PopupCloudSave.h"

#include <cstdio>

#include "core/Calendar.h"
#include "core/Defines.h"
#include "core/Format.h"
#include "core/NoticeInfo.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "platform/CloudSave.h"
#include "state/SaveDocument.h"
#include "state/UserData.h"
#include "ui/Lark_Scene.h"

namespace rusket {

namespace {

void Tell(Defines::CSV text) { Defines::Popup(NoticeType::Confirm, Defines::GetLocalization(text)); }

std::string Moment(double seconds) { return Format("{0:yyyy.MM.dd HH:mm}", DateTime::FromSeconds(seconds)); }

}  // namespace

void PopupCloudSave::SetService(std::unique_ptr<CloudService> service) { service_ = std::move(service); }

CloudService& PopupCloudSave::Service() {
  if (!service_) service_ = std::make_unique<LocalCloudService>(LocalCloudService::InDataDirectory());
  return *service_;
}

void PopupCloudSave::Awake() {
  rk::Weak<PopupCloudSave> self(this);
  const auto on = [self](rk::Button& button, void (PopupCloudSave::*action)()) {
    button.AddOnClick([self, action] {
      if (PopupCloudSave* p = self.Get()) (p->*action)();
    });
  };
  const auto close = [self] {
    if (PopupCloudSave* p = self.Get()) p->ClosePopup();
  };
  btn_wall->AddOnClick(close);
  btn_close->AddOnClick(close);
  on(*btn_save, &PopupCloudSave::AskSave);
  on(*btn_load, &PopupCloudSave::AskLoad);
  // One copy in the cloud: there is no list of saves to choose from.
  btn_list->GetGameObject().SetActive(false);
}

void PopupCloudSave::OnEnable() {
  // What goes up is what is stored: store the game as it is now.
  UserData::Instance().Save(true);
  ShowLastUpdate();
}

void PopupCloudSave::OnDestroy() { service_.reset(); }

void PopupCloudSave::ShowLastUpdate() {
  const CloudCopy copy = Service().Info();
  const std::string caption = Defines::GetLocalization("UI_Cloud_LastUpdate");
  if (!copy.exists) {
    lb_lastUpdate->SetText(caption + ": -");
    return;
  }
  lb_lastUpdate->SetText(Format("{0}: {1}\n({2:#,##0} bytes)", caption, Moment(copy.time),
                                static_cast<std::int64_t>(copy.size)));
}

void PopupCloudSave::AskSave() {
  Defines::PlaySFX("Click");
  rk::Weak<PopupCloudSave> self(this);
  Defines::Popup(NoticeType::YesOrNo, Defines::GetLocalization(Defines::CSV::Base_CloudSave_SaveConfirm))
      ->YesFunction = [self] {
    if (PopupCloudSave* p = self.Get()) p->SaveGame();
  };
}

void PopupCloudSave::AskLoad() {
  Defines::PlaySFX("Click");
  rk::Weak<PopupCloudSave> self(this);
  Defines::Popup(NoticeType::YesOrNo, Defines::GetLocalization(Defines::CSV::Base_CloudSave_LoadConfirm))
      ->YesFunction = [self] {
    if (PopupCloudSave* p = self.Get()) p->LoadGame();
  };
}

void PopupCloudSave::SaveGame() {
  UserData& user = UserData::Instance();
  user.Save(true);
  const double now = GetEngine().Clock().Now();
  const bool ok = Service().Upload(user.GetSaveData(), now);
  SaveGameResult(ok, Moment(now));
  ShowLastUpdate();
}

void PopupCloudSave::SaveGameResult(bool isSuccess, const std::string& description) {
  if (!isSuccess) {
    Tell(Defines::CSV::Base_CloudSave_Fail);
    return;
  }
  UserData& user = UserData::Instance();
  user.lastUpdate = description;
  user.Save(true);
  Tell(Defines::CSV::Base_CloudSave_Complete);
}

void PopupCloudSave::LoadGame() {
  std::optional<std::string> text = Service().Download();
  LoadGameResult(text.has_value(), text.value_or(std::string{}));
}

PopupCloudSave::Refusal PopupCloudSave::Check(std::string_view document) {
  try {
    const SaveData data = SaveDocument::Read(document);
    // A later game may hold what this one cannot keep; loading it would lose that.
    if (data.clientVersion > UserData::ApplicationVersion()) return Refusal::Newer;
  } catch (const SaveFormatError&) {
    return Refusal::Unreadable;
  }
  return Refusal::None;
}

bool PopupCloudSave::LoadGameResult(bool isSuccess, const std::string& data) {
  if (!isSuccess) {
    Tell(Defines::CSV::Base_CloudSave_Fail);
    return false;
  }
  if (data.empty()) return false;  // no copy in the cloud yet
  switch (Check(data)) {
    case Refusal::Unreadable:
      Defines::Popup(NoticeType::Confirm, Defines::GetLocalization("Base_CloudSave_Broken"));
      return false;
    case Refusal::Newer:
      Defines::Popup(NoticeType::Confirm, Defines::GetLocalization("Base_CloudSave_Newer"));
      return false;
    case Refusal::None:
      break;
  }
  UserData& user = UserData::Instance();
  if (!user.Save(data, true)) {
    Defines::Popup(NoticeType::Confirm, Defines::GetLocalization("Base_CloudSave_Broken"));
    return false;
  }
  // The scene is switched off first: its rows and timers point into the lists the load replaces,
  // and they would run on freed entries until the scene restarts.
  rk::GameObject* root = &GetGameObject();
  while (root->Parent() != nullptr) root = root->Parent();
  root->SetActive(false);
  // The record in memory follows at once, so nothing saved before the scene restarts brings the
  // old game back.
  user.Load();
  if (Lark_Scene* scene = Lark_Scene::Instance()) scene->Go(Lark_Scene::SceneName::SceneGame);
  return true;
}

}  // namespace rusket
