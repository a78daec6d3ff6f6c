#pragma once
// What the game asks of its two ad services: banners and interstitials from one, rewarded
// videos from the other. Lark_BannerAds and Lark_VideoAds are the callers; LocalAds.h has the
// desktop's answers.

#include <functional>
#include <string>
#include <string_view>

#include "engine/Enum.h"
#include "platform/LarkDefines.h"

namespace rusket {

class BannerAdService {
 public:
  struct InterstitialListener {
    std::function<void()> loaded;
    std::function<void()> failedToLoad;
    std::function<void()> closed;
  };

  virtual ~BannerAdService() = default;
  virtual void Initialize() = 0;

  /// Makes and loads the banner; `loaded` is told once it can be shown.
  virtual void CreateBanner(std::string_view unitId, LarkDefines::BannerAnchor anchor,
                            std::function<void()> loaded) = 0;
  virtual bool HasBanner() const = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  /// Screen pixels the banner takes; 0 while there is none or it is not shown.
  virtual int BannerHeight() const = 0;

  virtual void LoadInterstitial(std::string_view unitId, InterstitialListener listener) = 0;
  virtual void ShowInterstitial() = 0;
  virtual void DestroyInterstitial() = 0;
};

class VideoAdService {
 public:
  RK_ENUM(Completion, COMPLETED, SKIPPED, UNKNOWN);
  struct Listener {
    std::function<void(bool ok)> initialized;
    std::function<void(const std::string& unit, bool ok)> loaded;
    std::function<void(const std::string& unit)> showStarted;
    std::function<void(const std::string& unit, Completion state)> completed;
    std::function<void(const std::string& unit)> showFailed;
  };

  virtual ~VideoAdService() = default;
  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(std::string_view appId, bool testMode, Listener listener) = 0;
  virtual void Load(std::string_view unitId) = 0;
  virtual void Show(std::string_view unitId) = 0;
};

}  // namespace rusket
