#pragma once
// Drives the banner and interstitial ad service: the banner along the bottom, its room on
// screen (LarkDefines::banner_height), and interstitials that load on one request and show on
// the next. Nothing is shown to a player who bought the ads off.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/AdService.h"
#include "platform/LarkDefines.h"

namespace rusket {

class Lark_BannerAds : public rk::Component {
 public:
  /// Room kept for a banner that is still loading.
  static constexpr int kLoadingHeight = 200;

  static inline rk::Weak<Lark_BannerAds> instance;
  static Lark_BannerAds* Instance() { return instance.Get(); }

  bool is_interstitial_ready = false;
  std::string banner_id;
  std::string interstitial_id;
  LarkDefines::BannerAnchor anchor = LarkDefines::BannerAnchor::BOTTOM;

  /// Replaces the service (the default is the local one); call before the component wakes.
  void SetService(std::unique_ptr<BannerAdService> service) { service_ = std::move(service); }
  BannerAdService* Service() const { return service_.get(); }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void RefreshBanner();
  void RemoveBanner();
  /// Shows a ready interstitial, else starts loading one.
  void ShowInterstisialsBanner();

 private:
  void RequestInterstitial();
  /// LarkDefines' banner room from the service, at once: a banner made or removed moves the bar
  /// in the same frame.
  void UpdateHeight();

  std::unique_ptr<BannerAdService> service_;
  bool duplicate_ = false;
};

}  // namespace rusket
