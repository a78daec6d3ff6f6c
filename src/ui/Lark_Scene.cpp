#include "ui/Lark_Scene.h"

#include <stdexcept>
#include <string>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"
#include "ui/LoadingUI.h"
#include "ui/NoticePopup.h"

namespace rusket {

void Lark_Scene::Awake() {
  // A second manager never replaces the first.
  if (instance) return;
  instance = this;
  primary_ = true;
  NoticeBoard::Register(*this, *this);
  rk::Engine& engine = GetEngine();
  engine.DontDestroyOnLoad(GetGameObject());
  engine.GetBackend().SetFrameRate(kFrameRate);
  engine.GetBackend().SetScreenSleep(false);
  isLoaded_ = true;
}

void Lark_Scene::Start() {
  // A second manager is not primary, so it neither opens a scene here nor handles the back key in
  // Update.
  if (primary_) Go(startScene);
}

std::shared_ptr<NoticeInfo> Lark_Scene::OpenNotice(NoticeType type, std::string msg) {
  if (NoticePopup* popup = noticePopup.Get()) return popup->Open(type, std::move(msg));
  auto info = std::make_shared<NoticeInfo>();
  info->type = type;
  info->msg = std::move(msg);
  return info;
}

bool Lark_Scene::isTouch() const { return rk::UISystem::Of(GetEngine()).TouchEnabled(); }

void Lark_Scene::isTouch(bool on) { rk::UISystem::Of(GetEngine()).SetTouchEnabled(on); }

void Lark_Scene::Go(SceneName sceneName) {
  if (sceneName == SceneName::None) return;
  const std::string name(rk::EnumName(sceneName));
  // Checked before the indicator is shown and before a running switch is stopped, so an unknown
  // name throws with both untouched.
  if (!GetEngine().HasScene(name)) throw std::invalid_argument("no scene named " + name);
  EventManager::Broadcast(LoadingUI::EVENT::SHOW);
  // A newer switch takes over from one still running.
  if (switching_) StopRoutine(switching_);
  switching_ = StartRoutine(Switch(sceneName));
}

rk::Routine Lark_Scene::Switch(SceneName sceneName) {
  isLoaded_ = false;
  rk::Engine& engine = GetEngine();
  engine.LoadScene(std::string(rk::EnumName(sceneName)));
  co_await rk::WaitUntil{[&engine] { return !engine.SceneLoadPending(); }};
  // The new scene's first frames make its list rows, which get their data and layout only on
  // the frames after: the old picture stays under the cover until nothing is left to start.
  // Released however the switch ends, a newer switch taking over included.
  struct PictureHold {
    rk::Engine& engine;
    explicit PictureHold(rk::Engine& e) : engine(e) { engine.HoldPicture(true); }
    ~PictureHold() { engine.HoldPicture(false); }
    PictureHold(const PictureHold&) = delete;
    PictureHold& operator=(const PictureHold&) = delete;
  } hold(engine);
  co_await rk::NextFrame{};
  for (int frame = 0; frame < kSettleFrames && !engine.Settled(); ++frame) co_await rk::NextFrame{};
  currentScene = sceneName;
  EventManager::Broadcast(LoadingUI::EVENT::HIDE);
  Defines::backspacePopup = false;
  isLoaded_ = true;
  switching_ = 0;
}

void Lark_Scene::Quit() {
  EventManager::Broadcast(std::string(kQuitEvent));
  StartRoutine(QuitNextFrame());
}

rk::Routine Lark_Scene::QuitNextFrame() {
  // Leaves one frame between the quit event and the request to the engine.
  co_await rk::NextFrame{};
  GetEngine().RequestQuit();
}

void Lark_Scene::Update() {
  if (!primary_ || LoadingUI::isActive || Defines::backspacePopup) return;
  NoticePopup* notice = noticePopup.Get();
  if (!notice || notice->isActive()) return;
  // Asked last, so the back press is not taken here while loading, another popup or the open
  // notice comes first.
  if (!rk::UISystem::Of(GetEngine()).TakeBack()) return;
  notice->Open(NoticePopup::TYPE::YesOrNo, Defines::CSVFormat(Defines::CSV::Base_Quit))->YesFunction =
      [this] { Quit(); };
}

}  // namespace rusket
