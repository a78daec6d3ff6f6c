/*
 * Plays rewarded videos through a VideoAdService and tells the caller whether the video paid.
 * Awake sets the ids and the service, Start picks those for the running platform and initialises,
 * and the listener loads the first video. After a video ends or fails to show, the listener
 * answers the caller through Finish and loads the next one. One callback waits at a time, in
 * FinishVideoAction.
 */
#include "platform/Lark_VideoAds.h"

#include <utility>

#include "core/Defines.h"
#include "core/NoticeInfo.h"
#include "platform/LarkDefines.h"
#include "platform/LocalAds.h"

namespace rusket {

RuntimePlatform Lark_VideoAds::Running() {
#if defined(__ANDROID__)
  return RuntimePlatform::Android;
#elif defined(__APPLE__)
  return RuntimePlatform::IPhonePlayer;
#else
  return RuntimePlatform::Desktop;
#endif
}

bool Lark_VideoAds::IsAvail() {
  const Lark_VideoAds* ads = Instance();
  return ads != nullptr && ads->service_ && ads->service_->IsSupported() && ads->service_->IsInitialized();
}

void Lark_VideoAds::Awake() {
  if (!instance) instance = this;
  const PlatformSettings& s = LarkDefines::Settings();
  _androidAdUnitId = s.rewarded_android_id;
  _iOsAdUnitId = s.rewarded_ios_id;
  // The default entry is added just when the list is empty, so a list filled beforehand is kept.
  if (platform_list.empty()) platform_list.push_back({Running(), s.video_app_id});
  if (!service_) service_ = std::make_unique<LocalVideoAds>(GetEngine());
}

void Lark_VideoAds::Start() {
  // Desktop shares the Android unit id; just IPhonePlayer takes the iOS one.
  _adUnitId = Running() == RuntimePlatform::IPhonePlayer ? _iOsAdUnitId : _androidAdUnitId;
  appID.clear();
  // With several entries for the running platform, the last one wins.
  for (const Lark_EnginePlatform& p : platform_list)
    if (p.platform == Running()) appID = p.appID;
  if (appID.empty() || _adUnitId.empty() || IsAvail()) return;
  Initialize();
}

void Lark_VideoAds::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void Lark_VideoAds::Initialize() {
  if (service_ && service_->IsSupported()) service_->Initialize(appID, false, MakeListener());
}

void Lark_VideoAds::LoadAd() {
  if (service_ && !appID.empty() && !_adUnitId.empty()) service_->Load(_adUnitId);
}

VideoAdService::Listener Lark_VideoAds::MakeListener() {
  rk::Weak<Lark_VideoAds> self(this);
  VideoAdService::Listener l;
  l.initialized = [self](bool ok) {
    if (Lark_VideoAds* ads = self.Get(); ads && ok) ads->LoadAd();
  };
  l.loaded = [](const std::string&, bool) {};
  l.showStarted = [](const std::string&) {};
  l.completed = [self](const std::string& unit, VideoAdService::Completion state) {
    Lark_VideoAds* ads = self.Get();
    if (ads == nullptr) return;
    // Pays for the unit this component asked for, and just when it completed; a skip answers
    // false.
    ads->Finish(unit == ads->_adUnitId && state == VideoAdService::Completion::COMPLETED);
    ads->LoadAd();
  };
  l.showFailed = [self](const std::string&) {
    Lark_VideoAds* ads = self.Get();
    if (ads == nullptr) return;
    Defines::Popup(NoticeType::Confirm, kTryAgain);
    ads->Finish(false);
    ads->LoadAd();
  };
  return l;
}

void Lark_VideoAds::ShowVideo(std::function<void(bool)> callback) {
  // A caller still waiting on an earlier video hears that it did not pay.
  if (auto earlier = std::exchange(FinishVideoAction, std::move(callback))) earlier(false);
  if (IsAvail()) {
    service_->Show(_adUnitId);
    return;
  }
  // This request is answered false either way; initialising again gives a later one the chance to
  // find a video loaded.
  Initialize();
  Defines::Popup(NoticeType::Confirm, kTryAgain);
  Finish(false);
}

// Empties the slot before calling, so a callback that asks for another video does not lose its new
// callback, and a second Finish has nothing to call.
void Lark_VideoAds::Finish(bool completed) {
  if (auto action = std::exchange(FinishVideoAction, nullptr)) action(completed);
}

}  // namespace rusket
