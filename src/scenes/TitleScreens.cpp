#include "scenes/TitleScreens.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/SceneFlow.h"

namespace rusket {

namespace {

constexpr float kSplashHold = 0.8f;  // real seconds shown at full strength
constexpr float kSplashFade = 0.5f;

// Fades the splash picture and its logo together, in real time.
class SplashFade final : public rk::Component {
 public:
  rk::Widget* picture = nullptr;
  rk::Widget* logo = nullptr;
  void Update() override {
    elapsed_ += rk::Time::UnscaledDelta();
    const float alpha = std::clamp(1.f - (elapsed_ - kSplashHold) / kSplashFade, 0.f, 1.f);
    if (picture) picture->SetAlpha(alpha);
    if (logo) logo->SetAlpha(alpha);
  }

 private:
  float elapsed_ = 0.f;
};

rk::Sprite& Backdrop(rk::GameObject& root) {
  auto& picture = root.AddChild("bg").AddComponent<rk::Sprite>();
  picture.SetSpriteName("title_bg");
  picture.SetSize({rk::Camera::kDesignWidth, rk::Camera::kDesignHeight});
  return picture;
}

rk::Label& Logo(rk::GameObject& root) {
  rk::GameObject& o = root.AddChild("logo");
  o.SetLocalPosition({0.f, 260.f, 0.f});
  auto& logo = o.AddComponent<rk::Label>();
  logo.SetFontSize(104.f);
  logo.SetColor({0.36f, 0.2f, 0.08f, 1.f});
  logo.SetText("Rusket");
  logo.SetDepth(1);
  return logo;
}

}  // namespace

SceneSplash& BuildSplashScreen(rk::GameObject& root) {
  root.AddComponent<rk::Panel>();
  auto& fade = root.AddComponent<SplashFade>();
  fade.picture = &Backdrop(root);
  fade.logo = &Logo(root);
  auto& scene = root.AddComponent<SceneSplash>();
  scene.root = &root;
  scene.splash = fade.picture;
  return scene;
}

void BuildTitleScreen(rk::GameObject& root) {
  root.AddComponent<rk::Panel>();
  Backdrop(root);
  Logo(root);
  root.AddComponent<SceneTitle>().root = &root;
}

}  // namespace rusket
