#pragma once
// The small device services: the support mail, rewarded videos on behalf of the popups, picture
// sharing, the texts of local notifications, and the way back to the title or the store page.
// Device access goes through a DeviceBridge (the local one unless a test sets another).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/DeviceBridge.h"

namespace rusket {

class LarkCommon : public rk::Component {
 public:
  RK_ENUM(EVENT, LOGIN_SUCCESS, LOGIN_FAIL, SendMail, SendLocalNotification, CancelLocalNotification,
          CancelLocalNotificationAll, UpdateAchievements);
  enum class NotificationKind {
    ClearAll = -1,
    Default_Hour,
    Default_Day,
    Default_2Day,
    Poison,
    Build,
    Skill
  };
  struct Notification {
    std::string title;
    std::string body;
  };

  static inline rk::Weak<LarkCommon> instance;
  static LarkCommon* Instance() { return instance.Get(); }

  std::function<void(bool)> FinishVideoAction;
  std::function<void(bool)> facebookPostResult;

  /// Replaces the bridge (the default is the local one over the data directory).
  void SetBridge(std::unique_ptr<DeviceBridge> bridge) { bridge_ = std::move(bridge); }
  DeviceBridge& Bridge();

  void Awake() override;
  void OnDestroy() override;

  void PlayVideo(std::function<void(bool)> callback);
  void FinishVideo(bool completed);

  void CheckFaceBook(const std::function<void(bool)>& callback);
  void PostFacebook(float x, float y, float width, float height, std::function<void(bool)> callback);
  /// Shares the picture with a message (after the frame has been drawn).
  void SharePhoto(rk::Image picture, std::string msg);
  /// Shares a screen rectangle (pixels, origin bottom-left) with a message.
  void ShareScreen(ScreenRect rect, std::string msg);
  /// The same; `done` learns, after the frame is drawn, whether the picture was taken and shared.
  void ShareScreen(ScreenRect rect, std::string msg, std::function<void(bool)> done);

  /// The support mail with the subject and body below; false when no address is set or the
  /// desktop could not open it.
  bool SendMail();
  bool SendMail(const std::string& title, const std::string& text);
  static std::string MailSubject();
  static std::string MailBody(std::string_view locale, std::string_view version, std::string_view os,
                              std::string_view playerId);
  /// The mailto address: recipient, subject and body, each percent-encoded.
  static std::string MailUrl(std::string_view to, std::string_view subject, std::string_view body);

  /// The title and body of a notification of `kind`; nothing for ClearAll or when the player
  /// switched notifications off. Nothing is scheduled on this build.
  std::optional<Notification> SetNotification(NotificationKind kind, int time, const std::string& arg);
  void ScheduleLocalNotification(int id, const std::string& title, const std::string& message, int seconds);
  void CancelLocalNotification(NotificationKind kind);
  void CancelAllLocalNotifications();

  void GoTitle();
  void GoStore();

 private:
  rk::Routine ShareAfterFrame(rk::Image picture, std::string msg);
  rk::Routine ShareScreenAfterFrame(ScreenRect rect, std::string msg, std::function<void(bool)> done);

  std::unique_ptr<DeviceBridge> bridge_;
};

}  // namespace rusket
