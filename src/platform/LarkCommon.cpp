/*
 * Gives the game its device services, passing sharing, links and permissions to a bridge that is
 * created on first use. Sharing runs as routines that wait for the next frame before they capture
 * or hand over a picture. Video and Facebook results are kept in member callbacks, which are
 * emptied before they are called. The support mail is assembled from static helpers into one
 * mailto link, and notification texts are chosen here by kind. The first component to wake becomes
 * the shared instance and the listener for the mail and notification events.
 */
#include "platform/LarkCommon.h"

#include <cstdio>
#include <utility>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "core/Format.h"
#include "core/GlobalOption.h"
#include "platform/LarkDefines.h"
#include "platform/Lark_Platform.h"
#include "platform/Lark_VideoAds.h"
#include "platform/LocalDeviceBridge.h"
#include "state/UserData.h"
#include "ui/Lark_Scene.h"

#ifndef RUSKET_VERSION
#define RUSKET_VERSION "0"
#endif

namespace rusket {

namespace {

constexpr std::string_view kWriteStorage = "android.permission.WRITE_EXTERNAL_STORAGE";

// Chosen at compile time; a platform that none of the tests name is reported as Linux.
const char* OsName() {
#if defined(__ANDROID__)
  return "Android";
#elif defined(__APPLE__)
  return "macOS";
#elif defined(_WIN32)
  return "Windows";
#else
  return "Linux";
#endif
}

// Appends to out, keeping letters, digits and - _ . ~ and writing every other byte as % and two
// hex digits. A space (0x20) becomes %20, and a character of several UTF-8 bytes becomes several
// such groups.
void PercentEncode(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (const char ch : text) {
    // char may be signed; without the cast, a byte above 127 could give a negative index into
    // kHex.
    const auto c = static_cast<unsigned char>(ch);
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += ch;
    } else {
      out += '%';
      // The high four bits come first: '[' is 0x5B, so it gives 5 and then B.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
}

}  // namespace

DeviceBridge& LarkCommon::Bridge() {
  // Created on first use, so a bridge set through SetBridge beforehand is kept and the local one
  // is never built.
  if (!bridge_) bridge_ = std::make_unique<LocalDeviceBridge>(GetEngine(), LarkDefines::DataDirectory());
  return *bridge_;
}

void LarkCommon::Awake() {
  if (instance) return;  // a later one does nothing
  instance = this;
  EventManager::AddListener(EVENT::SendMail, this, [this] { SendMail(); });
  EventManager::AddListener(EVENT::SendLocalNotification, this,
                            [this](int id, std::string title, std::string message, int seconds) {
                              ScheduleLocalNotification(id, title, message, seconds);
                            });
}

void LarkCommon::OnDestroy() {
  // A later component that was ignored in Awake must not clear the reference to the first one.
  if (instance == this) instance = nullptr;
}

void LarkCommon::PlayVideo(std::function<void(bool)> callback) {
  // Stored before the video starts, so FinishVideo finds it however soon the result comes.
  FinishVideoAction = std::move(callback);
  Lark_VideoAds* ads = Lark_VideoAds::Instance();
  if (ads != nullptr && Lark_VideoAds::IsAvail()) {
    // The ad may end after this component is gone; the weak reference then drops the result.
    rk::Weak<LarkCommon> self(this);
    ads->ShowVideo([self](bool completed) {
      if (LarkCommon* common = self.Get()) common->FinishVideo(completed);
    });
    return;
  }
  // With no ad available the caller hears false at once, within this call.
  FinishVideo(false);
}

void LarkCommon::FinishVideo(bool completed) {
  // The slot is emptied before the call, so the action may start another video without its new
  // callback being wiped, and a second finish for the same video does nothing.
  if (auto action = std::exchange(FinishVideoAction, nullptr)) action(completed);
}

void LarkCommon::CheckFaceBook(const std::function<void(bool)>& callback) {
  if (callback) callback(Bridge().IsFacebookInstalled());
}

void LarkCommon::PostFacebook(float x, float y, float width, float height,
                              std::function<void(bool)> callback) {
  if (!Bridge().IsFacebookInstalled()) return;
  facebookPostResult = std::move(callback);
  // No Facebook app on a desktop; a bridge that has one shares the rectangle like the share sheet.
  // The result is told once the picture was really taken and handed over.
  rk::Weak<LarkCommon> self(this);
  ShareScreen({static_cast<int>(x), static_cast<int>(y), static_cast<int>(width), static_cast<int>(height)},
              {}, [self](bool posted) {
                if (LarkCommon* common = self.Get())
                  if (auto result = std::exchange(common->facebookPostResult, nullptr)) result(posted);
              });
}

void LarkCommon::SharePhoto(rk::Image picture, std::string msg) {
  // The answer is not waited for here; sharing goes on and its outcome is left to the bridge.
  Bridge().RequestPermission(kWriteStorage);
  StartRoutine(ShareAfterFrame(std::move(picture), std::move(msg)));
}

void LarkCommon::ShareScreen(ScreenRect rect, std::string msg) {
  StartRoutine(ShareScreenAfterFrame(rect, std::move(msg), nullptr));
}

void LarkCommon::ShareScreen(ScreenRect rect, std::string msg, std::function<void(bool)> done) {
  StartRoutine(ShareScreenAfterFrame(rect, std::move(msg), std::move(done)));
}

// The parameters are taken by value because the routine outlives the call: references could dangle
// once it resumes in a later frame.
rk::Routine LarkCommon::ShareAfterFrame(rk::Image picture, std::string msg) {
  if (picture.Empty()) co_return;
  co_await rk::NextFrame{};
  Bridge().SharePicture(picture, Defines::GetLocalization(Defines::CSV::Title_Title), msg);
}

rk::Routine LarkCommon::ShareScreenAfterFrame(ScreenRect rect, std::string msg,
                                              std::function<void(bool)> done) {
  Lark_Scene* scene = Lark_Scene::Instance();
  // Touch stays off from here until the capture is done, so input does not reach the scene in
  // between.
  if (scene) scene->isTouch(false);
  co_await rk::NextFrame{};
  std::optional<rk::Image> picture = Bridge().Capture(rect);
  // The scene is looked up again, since the earlier pointer may have gone stale during the wait.
  // Touch comes back on even when the capture failed.
  if (scene = Lark_Scene::Instance(); scene) scene->isTouch(true);
  if (!done) {
    // Without a callback the picture goes through SharePhoto, which requests the permission and
    // waits one more frame.
    if (picture) SharePhoto(std::move(*picture), std::move(msg));
    co_return;
  }
  // The frame was drawn already: the picture goes to the share sheet now, and the caller hears how.
  bool shared = false;
  if (picture && !picture->Empty()) {
    Bridge().RequestPermission(kWriteStorage);
    shared = Bridge().SharePicture(*picture, Defines::GetLocalization(Defines::CSV::Title_Title), msg);
  }
  // Reached for a missing or empty picture too, so the caller hears false instead of nothing.
  done(shared);
}

std::string LarkCommon::MailSubject() {
  return Format("[{0}]", Defines::GetLocalization(Defines::CSV::Title_Title));
}

std::string LarkCommon::MailBody(std::string_view locale, std::string_view version, std::string_view os,
                                 std::string_view playerId) {
  return Format("[Locale : {0}, Version : {1}, OS : {2}, ID: : {3}]", std::string(locale),
                std::string(version), std::string(os), std::string(playerId));
}

std::string LarkCommon::MailUrl(std::string_view to, std::string_view subject, std::string_view body) {
  std::string url = "mailto:";
  // The address is a setting: encoded like the rest, so it cannot add headers of its own.
  const std::size_t at = to.rfind('@');
  // The split is at the last '@', which stays literal; both parts around it are encoded. A '?' in
  // the setting becomes %3F and so cannot begin the header part of the link.
  if (at == std::string_view::npos) {
    PercentEncode(url, to);
  } else {
    PercentEncode(url, to.substr(0, at));
    url += '@';
    PercentEncode(url, to.substr(at + 1));
  }
  url += "?subject=";
  PercentEncode(url, subject);
  url += "&body=";
  PercentEncode(url, body);
  return url;
}

bool LarkCommon::SendMail() {
  const GlobalOption* option = GlobalOption::Instance();
  // Without a GlobalOption the mail names the Default language, and without a platform component
  // the player identifier is empty.
  const std::string locale(rk::EnumName(option ? option->selectLanguage : GlobalOption::Language::Default));
  const Lark_Platform* platform = Lark_Platform::Instance();
  return SendMail(MailSubject(),
                  MailBody(locale, RUSKET_VERSION, OsName(), platform ? platform->player_id : ""));
}

bool LarkCommon::SendMail(const std::string& title, const std::string& text) {
  const std::string& to = LarkDefines::Settings().support_mail;
  // No address configured means no mail: the bridge is not asked to open anything.
  if (to.empty()) return false;
  return Bridge().OpenUrl(MailUrl(to, title, text));
}

std::optional<LarkCommon::Notification> LarkCommon::SetNotification(NotificationKind kind, int /*time*/,
                                                                    const std::string& arg) {
  // ClearAll has no text of its own, so it leaves here together with the case of notifications
  // being switched off.
  if (kind == NotificationKind::ClearAll || !UserData::Instance().isNotification) return std::nullopt;
  Defines::CSV body = Defines::CSV::Game_Notification_Step1;
  switch (kind) {
    case NotificationKind::Default_Hour:
      body = Defines::CSV::Game_Notification_Step1;
      break;
    case NotificationKind::Default_Day:
      body = Defines::CSV::Game_Notification_Step2;
      break;
    case NotificationKind::Default_2Day:
      body = Defines::CSV::Game_Notification_Step3;
      break;
    case NotificationKind::Poison:
      body = Defines::CSV::Game_Notification_Poison;
      break;
    case NotificationKind::Build:
      body = Defines::CSV::Game_Notification_Build;
      break;
    case NotificationKind::Skill:
      body = Defines::CSV::Game_Notification_Skill;
      break;
    // Already returned above; listed so that the switch names every kind.
    case NotificationKind::ClearAll:
      break;
  }
  Notification n;
  n.title = Defines::GetLocalization(Defines::CSV::Title_Title);
  n.body = Defines::GetLocalization(body);
  // Only the poison text is formatted with arg; the other kinds ignore it.
  if (kind == NotificationKind::Poison) n.body = Format(n.body, arg);
  return n;
}

void LarkCommon::ScheduleLocalNotification(int, const std::string&, const std::string&, int) {}
void LarkCommon::CancelLocalNotification(NotificationKind) {}
void LarkCommon::CancelAllLocalNotifications() {}

void LarkCommon::GoTitle() {
  if (Lark_Scene* scene = Lark_Scene::Instance()) scene->Go(Lark_Scene::SceneName::SceneTitle);
}

void LarkCommon::GoStore() {
  // The store page opens only when an address is set, but the game returns to the title either
  // way.
  if (const std::string& url = LarkDefines::Settings().store_url; !url.empty()) Bridge().OpenUrl(url);
  GoTitle();
}

}  // namespace rusket
