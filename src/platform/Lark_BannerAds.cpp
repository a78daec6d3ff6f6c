/*
 * Keeps one live ad component behind a static instance and passes the game's banner and
 * interstitial requests to a BannerAdService. Awake settles the ids and the service, listeners
 * bring load and close events back, and Update copies the banner's room into LarkDefines. The
 * listeners hold a weak reference, so an answer that comes after the component is gone does
 * nothing.
 */
#include "platform/Lark_BannerAds.h"

#include "engine/GameObject.h"
#include "platform/LocalAds.h"
#include "state/UserData.h"

namespace rusket {

namespace {
// Either flag stops interstitials; the banner code looks at isNoAds alone.
bool AdsOff() {
  const UserData& user = UserData::Instance();
  return user.isNoAds || user.isNoAds1;
}
}  // namespace

void Lark_BannerAds::Awake() {
  if (instance) {
    duplicate_ = true;
    GetGameObject().Destroy();
    return;
  }
  instance = this;
  const PlatformSettings& s = LarkDefines::Settings();
  banner_id = s.banner_id;
  interstitial_id = s.interstitial_id;
  if (!service_) service_ = std::make_unique<LocalBannerAds>(GetEngine());
  service_->Initialize();
}

void Lark_BannerAds::OnDestroy() {
  // A duplicate must not reset LarkDefines: the first component still drives those values.
  if (duplicate_) return;
  if (instance == this) instance = nullptr;
  if (service_) {
    service_->DestroyBanner();
    service_->DestroyInterstitial();
  }
  LarkDefines::banner_height = 0;
  LarkDefines::banner_loading = false;
}

void Lark_BannerAds::Update() { UpdateHeight(); }

void Lark_BannerAds::UpdateHeight() {
  if (!service_) return;
  int height = service_->BannerHeight();
  // Without isNoAds a height of 0 becomes kLoadingHeight (200), so the room is kept before the
  // banner shows; with isNoAds the 0 stands.
  LarkDefines::banner_loading = !UserData::Instance().isNoAds && height == 0;
  if (LarkDefines::banner_loading) height = kLoadingHeight;
  LarkDefines::banner_height = height;
}

void Lark_BannerAds::RefreshBanner() {
  if (!service_ || service_->HasBanner()) return;
  rk::Weak<Lark_BannerAds> self(this);
  service_->CreateBanner(banner_id, anchor, [self] {
    Lark_BannerAds* ads = self.Get();
    // A banner that finishes loading after the ads were bought off is not shown.
    if (ads == nullptr || !ads->service_) return;
    if (UserData::Instance().isNoAds)
      ads->RemoveBanner();
    else
      ads->service_->ShowBanner();
    ads->UpdateHeight();
  });
}

void Lark_BannerAds::RemoveBanner() {
  if (!service_ || !service_->HasBanner()) return;
  service_->HideBanner();
  service_->DestroyBanner();
  UpdateHeight();
}

void Lark_BannerAds::ShowInterstisialsBanner() {
  if (!service_ || AdsOff()) return;
  if (is_interstitial_ready) {
    is_interstitial_ready = false;
    service_->ShowInterstitial();
    return;
  }
  RequestInterstitial();
}

void Lark_BannerAds::RequestInterstitial() {
  // Cleared before the load, since the service may call loaded before LoadInterstitial returns.
  is_interstitial_ready = false;
  rk::Weak<Lark_BannerAds> self(this);
  BannerAdService::InterstitialListener listener;
  listener.loaded = [self] {
    if (Lark_BannerAds* ads = self.Get()) ads->is_interstitial_ready = true;
  };
  listener.failedToLoad = [] {};
  listener.closed = [self] {
    Lark_BannerAds* ads = self.Get();
    if (ads == nullptr) return;
    ads->is_interstitial_ready = false;
    ads->service_->DestroyInterstitial();
    // Loads the next one at once, so a later request can show it without a loading round.
    ads->RequestInterstitial();
  };
  service_->LoadInterstitial(interstitial_id, std::move(listener));
}

}  // namespace rusket
