/*
 * Stands in for ad networks with objects drawn by the engine itself. The banner is a game object
 * that is built hidden and then shown, hidden or destroyed on request; interstitials and videos
 * open an AdOverlay, whose end calls the listener. Loaded and initialised callbacks run inside the
 * call that asks for them, so state is set before each callback.
 */
#include "platform/LocalAds.h"

#include <cmath>
#include <utility>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "platform/AdOverlay.h"
#include "platform/LocalScreens.h"
#include "ui/Layers.h"

namespace rusket {

LocalBannerAds::~LocalBannerAds() { DestroyBanner(); }

void LocalBannerAds::CreateBanner(std::string_view /*unitId*/, LarkDefines::BannerAnchor anchor,
                                  std::function<void()> loaded) {
  DestroyBanner();
  rk::GameObject& root = engine_.CreateObject(kBannerName);
  root.AddComponent<rk::Panel>().SetDepth(layers::kAdBanner);
  // The distance from the screen's centre to the strip's own centre. With a design height of 1280
  // it would be (1280 - 100) / 2 = 590, so the strip's outer side meets the edge at 640.
  const float edge = (rk::Camera::kDesignHeight - kBannerDesignHeight) / 2.f;
  root.SetLocalPosition({0.f, anchor == LarkDefines::BannerAnchor::TOP ? edge : -edge, 0.f});
  LocalScreens::Of(engine_).BuildBanner(root);
  root.SetActive(false);  // shown once loaded and asked to
  engine_.DontDestroyOnLoad(root);
  // Set before loaded runs, because that callback may show or destroy this banner.
  banner_ = &root;
  if (loaded) loaded();
}

void LocalBannerAds::ShowBanner() {
  if (rk::GameObject* b = banner_.Get()) b->SetActive(true);
}

void LocalBannerAds::HideBanner() {
  if (rk::GameObject* b = banner_.Get()) b->SetActive(false);
}

void LocalBannerAds::DestroyBanner() {
  if (rk::GameObject* b = banner_.Get()) b->Destroy();
  // Cleared at once, so HasBanner is false whenever the object itself goes away.
  banner_ = nullptr;
}

int LocalBannerAds::BannerHeight() const {
  const rk::GameObject* b = banner_.Get();
  if (b == nullptr || !b->ActiveSelf()) return 0;
  // Design units to screen pixels, rounded: at a scale of 1.5 the 100 units become 150. A hidden
  // banner takes no room and gave 0 above.
  return static_cast<int>(std::lround(kBannerDesignHeight * engine_.MainCamera().Scale()));
}

void LocalBannerAds::LoadInterstitial(std::string_view /*unitId*/, InterstitialListener listener) {
  listener_ = std::move(listener);
  interstitialLoaded_ = true;
  if (listener_.loaded) listener_.loaded();
}

void LocalBannerAds::ShowInterstitial() {
  if (!interstitialLoaded_) return;
  interstitialLoaded_ = false;
  // Copied out, because the closed callback may call DestroyInterstitial, which empties listener_.
  auto closed = listener_.closed;
  AdOverlay::Open(engine_, AdOverlay::Kind::Interstitial, kInterstitialSeconds, [closed](bool) {
    if (closed) closed();
  });
}

void LocalBannerAds::DestroyInterstitial() {
  interstitialLoaded_ = false;
  listener_ = {};
}

void LocalVideoAds::Initialize(std::string_view /*appId*/, bool /*testMode*/, Listener listener) {
  listener_ = std::move(listener);
  initialized_ = true;
  if (listener_.initialized) listener_.initialized(true);
}

void LocalVideoAds::Load(std::string_view unitId) {
  loadedUnit_ = std::string(unitId);
  if (listener_.loaded) listener_.loaded(loadedUnit_, true);
}

void LocalVideoAds::Show(std::string_view unitId) {
  if (loadedUnit_.empty() || loadedUnit_ != unitId) {
    if (listener_.showFailed) listener_.showFailed(std::string(unitId));
    return;
  }
  // Takes the loaded video out, so one load plays once and the next Show needs a new Load.
  const std::string unit = std::exchange(loadedUnit_, {});
  if (listener_.showStarted) listener_.showStarted(unit);
  auto completed = listener_.completed;
  AdOverlay::Open(engine_, AdOverlay::Kind::RewardedVideo, videoSeconds, [completed, unit](bool ranToEnd) {
    // The callback and unit are held by value, so the overlay's end does not read the service's
    // members.
    if (completed) completed(unit, ranToEnd ? Completion::COMPLETED : Completion::SKIPPED);
  });
}

}  // namespace rusket
