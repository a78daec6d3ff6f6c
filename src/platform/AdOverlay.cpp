/*
 * Builds the ad screen from sprites, labels and a button, then runs its countdown. Open creates
 * the widgets, hands weak references to the AdOverlay component and draws the first state; Update
 * lowers the time left and ShowRemaining mirrors it on the widgets. Close button and back key both
 * end in Close, which destroys the object and reports the result.
 */
#include "platform/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Defines.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "platform/OverlayBackKey.h"
#include "platform/OverlayWidgets.h"
#include "ui/Layers.h"

namespace rusket {

namespace {

constexpr glm::vec4 kBackdrop{0.06f, 0.07f, 0.13f, 1.f};
constexpr glm::vec4 kGold{1.f, 0.82f, 0.25f, 1.f};
constexpr glm::vec4 kSoft{1.f, 1.f, 1.f, 0.14f};
constexpr glm::vec4 kMessage{1.f, 0.93f, 0.75f, 1.f};
constexpr float kRingY = -250.f;
constexpr float kRingSize = 210.f;
constexpr float kBarWidth = 560.f;

rk::Sprite& AddSprite(rk::GameObject& parent, const char* name, const char* sprite, glm::vec2 at,
                      glm::vec2 size, int depth) {
  rk::GameObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0.f});
  rk::Sprite& s = o.AddComponent<rk::Sprite>();
  s.SetSpriteName(sprite);
  s.SetSize(size);
  s.SetDepth(depth);
  return s;
}

}  // namespace

// An overlay that is still open is closed first, so its callback runs inside this call, before the
// new screen exists.
AdOverlay& AdOverlay::Open(rk::Engine& engine, Kind kind, float seconds, Closed closed) {
  if (rk::GameObject* old = engine.Find(kName))
    if (AdOverlay* o = old->GetComponent<AdOverlay>()) o->Close();
  rk::GameObject& root = engine.CreateObject(kName);
  engine.DontDestroyOnLoad(root);  // the caller hears the end even across a scene change
  // One step below the GameServiceScreen panel, which uses kNotice - 1.
  root.AddComponent<rk::Panel>().SetDepth(layers::kNotice - 2);
  overlay::AddWall(root, {0.f, 0.f, 0.f, 1.f});
  // An ad hides the game: an opaque night-blue screen under the creative.
  rk::Sprite& backdrop = AddSprite(root, "spr_backdrop", "", {0.f, 0.f},
                                   {rk::Camera::kDesignWidth, rk::Camera::kDesignHeight}, 0);
  backdrop.SetColor(kBackdrop);

  // The "Ad" badge top left, the close button top right.
  AddSprite(root, "spr_badge", "ui_counter", {-200.f, 575.f}, {260.f, 60.f}, 1);
  overlay::AddLabel(root, "lb_title", {-200.f, 575.f}, {230.f, 44.f}, 28.f, "UI_Ad_Title", 2);
  // Made without a handler, since the component it has to close is added only further down.
  rk::Button& close = overlay::AddButton(root, "btn_close", {292.f, 575.f}, {76.f, 80.f}, "btn_close", {}, 3);

  // The placeholder creative: a framed picture with the game's name under it.
  AddSprite(root, "spr_frame", "panel_light", {0.f, 235.f}, {652.f, 432.f}, 1);
  AddSprite(root, "spr_art", "ad_art", {0.f, 235.f}, {620.f, 400.f}, 2);
  overlay::AddLabel(root, "lb_name", {0.f, -20.f}, {600.f, 70.f}, 52.f, "Title_Title", 2);

  // The countdown: a ring that drains around the seconds left, and a bar that fills.
  rk::Sprite& track = AddSprite(root, "spr_track", "loading", {0.f, kRingY}, {kRingSize, kRingSize}, 1);
  track.SetColor(kSoft);
  rk::Sprite& ring = AddSprite(root, "spr_ring", "loading", {0.f, kRingY}, {kRingSize, kRingSize}, 2);
  ring.SetColor(kGold);
  ring.SetFillMode(rk::Sprite::FillMode::Radial);
  rk::Label& count = overlay::AddLabel(root, "lb_count", {0.f, kRingY}, {150.f, 110.f}, 88.f, {}, 3);
  rk::Sprite& done = AddSprite(root, "spr_done", "icon_check", {0.f, kRingY}, {110.f, 110.f}, 3);
  done.GetGameObject().SetActive(false);
  rk::Label& message = overlay::AddLabel(root, "lb_message", {0.f, -420.f}, {640.f, 56.f}, 32.f,
                                         kind == Kind::RewardedVideo ? "UI_Ad_Reward" : "UI_Ad_Wait", 2);
  message.SetColor(kMessage);
  AddSprite(root, "spr_bar", "gauge_bg", {0.f, -510.f}, {kBarWidth, 26.f}, 1);
  rk::Sprite& progress =
      AddSprite(root, "spr_progress", "gauge_payout", {0.f, -510.f}, {kBarWidth - 8.f, 18.f}, 2);
  progress.SetFillMode(rk::Sprite::FillMode::Horizontal);

  AdOverlay& ad = root.AddComponent<AdOverlay>();
  ad.kind_ = kind;
  // A negative length counts as zero, which makes an ad that has ended from the start.
  ad.length_ = std::max(seconds, 0.f);
  ad.remaining_ = ad.length_;
  ad.closed_ = std::move(closed);
  ad.lb_count_ = &count;
  ad.lb_message_ = &message;
  ad.spr_done_ = &done;
  ad.spr_ring_ = &ring;
  ad.spr_progress_ = &progress;
  ad.btn_close_ = &close;
  close.GetGameObject().SetActive(kind == Kind::RewardedVideo || ad.remaining_ <= 0.f);
  // Both handlers hold a weak reference, so a click or back key that comes after the overlay is
  // gone does nothing.
  rk::Weak<AdOverlay> self(&ad);
  close.AddOnClick([self] {
    if (AdOverlay* a = self.Get()) a->Close();
  });
  OverlayBackKey::Of(engine).Add(root, [self] {
    if (AdOverlay* a = self.Get()) a->Back();
  });
  // Update returns early once no time is left, so for a zero-length ad this call alone brings up
  // the finished look.
  ad.ShowRemaining();
  return ad;
}

void AdOverlay::Close() {
  // A second Close on an object already being destroyed must not report again.
  if (GetGameObject().IsDestroying()) return;
  GetGameObject().Destroy();
  // The member is emptied before the call, so a callback that comes back into this overlay cannot
  // be run twice. The component is still read after Destroy(), so Destroy() must not free it on
  // the spot.
  if (auto closed = std::exchange(closed_, nullptr)) closed(RanToEnd());
}

void AdOverlay::Back() {
  const rk::Button* close = btn_close_.Get();
  // ActiveSelf of the button is the one gate here: ShowRemaining turns it on at the end, so the
  // back key needs no check of kind or time.
  if (close && close->GetGameObject().ActiveSelf()) Close();
}

void AdOverlay::Update() {
  if (remaining_ <= 0.f) return;
  // Clamped to exactly 0, so the last step calls ShowRemaining once with nothing left and later
  // frames stop at the check above.
  remaining_ = std::max(remaining_ - rk::Time::UnscaledDelta(), 0.f);
  ShowRemaining();
}

void AdOverlay::ShowRemaining() {
  // With 30 seconds and 12 left the share is 0.4: the ring shows 0.4, the bar 0.6. A zero length
  // skips the division and gives a full bar.
  const float share = length_ > 0.f ? remaining_ / length_ : 0.f;
  // Rounded up, so 11.2 reads "12" and "0" is not reached before the end.
  if (rk::Label* l = lb_count_.Get()) l->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  if (rk::Sprite* s = spr_ring_.Get()) s->SetFillAmount(share);
  if (rk::Sprite* s = spr_progress_.Get()) s->SetFillAmount(1.f - share);
  if (remaining_ > 0.f) return;
  if (rk::Button* b = btn_close_.Get()) b->GetGameObject().SetActive(true);
  if (rk::Label* l = lb_count_.Get()) l->GetGameObject().SetActive(false);
  if (rk::Sprite* s = spr_done_.Get()) s->GetGameObject().SetActive(true);
  // A rewarded video now says that the reward is ready; an interstitial's waiting line has no more
  // use and is hidden.
  if (rk::Label* m = lb_message_.Get()) {
    if (kind_ == Kind::RewardedVideo)
      Defines::LocalizeLabel(m, "UI_Ad_RewardReady");
    else
      m->GetGameObject().SetActive(false);
  }
}

}  // namespace rusket
