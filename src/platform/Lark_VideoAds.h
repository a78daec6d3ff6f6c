#pragma once
// Drives the rewarded-video ad service for the game's video offers. A caller's callback hears
// true only when the video it asked for ran to its end; a skip, a failure to show or an
// unavailable service answer false.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"
#include "platform/AdService.h"

namespace rusket {

RK_ENUM_NS(RuntimePlatform, Android, IPhonePlayer, Desktop);

struct Lark_EnginePlatform {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string appID;
};

class Lark_VideoAds : public rk::Component {
 public:
  static constexpr const char* kTryAgain = "Please try again later.";
  /// The platform this build runs on.
  static RuntimePlatform Running();

  static inline rk::Weak<Lark_VideoAds> instance;
  static Lark_VideoAds* Instance() { return instance.Get(); }
  static inline std::string appID;

  std::function<void(bool)> FinishVideoAction;
  std::vector<Lark_EnginePlatform> platform_list;
  std::string _androidAdUnitId = "Rewarded_Android";
  std::string _iOsAdUnitId = "Rewarded_iOS";
  std::string _adUnitId;

  /// The video service is supported here and initialised.
  static bool IsAvail();

  /// Replaces the service (the default is the local one); call before the component wakes.
  void SetService(std::unique_ptr<VideoAdService> service) { service_ = std::move(service); }
  VideoAdService* Service() const { return service_.get(); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  /// Stores the callback and shows a video.
  void ShowVideo(std::function<void(bool)> callback);

 private:
  void Initialize();
  void LoadAd();
  void Finish(bool completed);
  VideoAdService::Listener MakeListener();

  std::unique_ptr<VideoAdService> service_;
};

}  // namespace rusket
