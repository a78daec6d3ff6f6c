#pragma once
// The desktop's ad services. The banner is a strip along the screen's edge; interstitials and
// rewarded videos are the AdOverlay with its countdown. Loads complete at once.

#include <string>

#include "engine/Object.h"
#include "platform/AdService.h"

namespace rk {
class Engine;
class GameObject;
}  // namespace rk

namespace rusket {

class LocalBannerAds final : public BannerAdService {
 public:
  static constexpr const char* kBannerName = "AdBanner";
  static constexpr float kBannerDesignHeight = 100.f;
  static constexpr float kInterstitialSeconds = 3.f;

  explicit LocalBannerAds(rk::Engine& engine) : engine_(engine) {}
  ~LocalBannerAds() override;

  void Initialize() override {}
  void CreateBanner(std::string_view unitId, LarkDefines::BannerAnchor anchor,
                    std::function<void()> loaded) override;
  bool HasBanner() const override { return static_cast<bool>(banner_); }
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  int BannerHeight() const override;

  void LoadInterstitial(std::string_view unitId, InterstitialListener listener) override;
  void ShowInterstitial() override;
  void DestroyInterstitial() override;

 private:
  rk::Engine& engine_;
  rk::Weak<rk::GameObject> banner_;
  bool interstitialLoaded_ = false;
  InterstitialListener listener_;
};

class LocalVideoAds final : public VideoAdService {
 public:
  explicit LocalVideoAds(rk::Engine& engine) : engine_(engine) {}

  /// Length of a video in real seconds.
  float videoSeconds = 5.f;

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return initialized_; }
  void Initialize(std::string_view appId, bool testMode, Listener listener) override;
  void Load(std::string_view unitId) override;
  void Show(std::string_view unitId) override;

 private:
  rk::Engine& engine_;
  bool initialized_ = false;
  std::string loadedUnit_;
  Listener listener_;
};

}  // namespace rusket
