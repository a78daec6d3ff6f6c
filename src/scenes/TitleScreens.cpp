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

// Real seconds shown at full strength. The title then reads one table a frame under its bar, so
// the game shows as many frames after launch as when the title read them all in one.
constexpr float kSplashHold = 0.37f;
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

// The loading bar under the name: a dark track and its fill, which grows from the left.
rk::Sprite& LoadingBar(rk::GameObject& root) {
  rk::GameObject& o = root.AddChild("loading");
  o.SetLocalPosition({0.f, -430.f, 0.f});
  auto& track = o.AddComponent<rk::Sprite>();
  track.SetSpriteName("gauge_bg");
  track.SetSize({420.f, 36.f});
  track.SetDepth(1);
  auto& fill = o.AddChild("fill").AddComponent<rk::Sprite>();
  fill.SetSpriteName("gauge_payout");
  fill.SetSize({412.f, 28.f});
  fill.SetFillMode(rk::Sprite::FillMode::Horizontal);
  fill.SetFillAmount(0.f);
  fill.SetDepth(2);
  return fill;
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
  rk::Sprite& bar = LoadingBar(root);
  SceneTitle& scene = root.AddComponent<SceneTitle>();
  scene.root = &root;
  scene.bar = &bar;
}

}  // namespace rusket
