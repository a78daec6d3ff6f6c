#pragma once
// The scene manager of the whole run: lives in the manager scene and survives every switch.
// It asks the backend for 60 frames a second and a screen that never sleeps, switches scenes
// behind the loading indicator (Go), owns the message popup, offers the quit prompt on the
// back key while no popup is open, and holds the UI's touch switch.

#include "core/NoticeBoard.h"
#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

namespace rk {
class GameObject;
}

namespace rusket {

class NoticePopup;

class Lark_Scene : public rk::Component, public NoticeBoard {
 public:
  RK_ENUM(SceneName, None, SceneTitle, SceneGame);
  static constexpr int kFrameRate = 60;
  /// Frames a new scene is given to settle under the cover before it is shown regardless.
  static constexpr int kSettleFrames = 30;
  /// The string event broadcast just before the game quits.
  static constexpr const char* kQuitEvent = "OnApplicationQuit";

  static inline rk::Weak<Lark_Scene> instance;
  static Lark_Scene* Instance() { return instance.Get(); }

  SceneName startScene = SceneName::SceneTitle;
  SceneName currentScene = SceneName::None;
  rk::Weak<NoticePopup> noticePopup;

  bool isLoaded() const { return isLoaded_; }
  /// The UI's touch switch (every collider of the UI, touch and mouse alike).
  bool isTouch() const;
  void isTouch(bool on);

  /// Switches to the scene of that name behind the loading indicator; None does nothing.
  void Go(SceneName sceneName);
  /// Broadcasts "OnApplicationQuit", then quits one frame later.
  void Quit();

  /// The message popup's notice; without the popup a record that never shows.
  std::shared_ptr<NoticeInfo> OpenNotice(NoticeType type, std::string msg) override;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  rk::Routine Switch(SceneName sceneName);
  rk::Routine QuitNextFrame();

  bool isLoaded_ = false;
  bool primary_ = false;  // this one became the instance
  rk::RoutineId switching_ = 0;
};

}  // namespace rusket
