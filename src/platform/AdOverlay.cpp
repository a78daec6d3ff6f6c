/*
 * Puts up a full-screen advertisement, counts it down and reports how it ended. Open creates the
 * object, takes the widgets from LocalScreens and wires the close button and the back key; Update
 * then lowers remaining_ and ShowRemaining draws it. Both ways of closing end in Close, which
 * destroys the object and hands the result to closed_.
 */
#include "platform/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Defines.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "platform/LocalScreens.h"
#include "platform/OverlayBackKey.h"
#include "ui/Layers.h"

namespace rusket {

AdOverlay& AdOverlay::Open(rk::Engine& engine, Kind kind, float seconds, Closed closed) {
  // The old overlay is closed, not merely destroyed, so its caller still gets a result: false if
  // time was left.
  if (rk::GameObject* old = engine.Find(kName))
    if (AdOverlay* o = old->GetComponent<AdOverlay>()) o->Close();
  rk::GameObject& root = engine.CreateObject(kName);
  engine.DontDestroyOnLoad(root);  // the caller hears the end even across a scene change
  root.AddComponent<rk::Panel>().SetDepth(layers::kAdOverlay);
  const Parts parts = LocalScreens::Of(engine).BuildAdOverlay(root, kind);
  AdOverlay& ad = root.AddComponent<AdOverlay>();
  ad.kind_ = kind;
  // A negative length becomes 0, which counts as run out, so even an interstitial can be closed at
  // once.
  ad.length_ = std::max(seconds, 0.f);
  ad.remaining_ = ad.length_;
  ad.closed_ = std::move(closed);
  ad.lb_count_ = parts.count;
  ad.lb_message_ = parts.message;
  ad.spr_done_ = parts.done;
  ad.spr_ring_ = parts.ring;
  ad.spr_progress_ = parts.progress;
  ad.btn_close_ = parts.close;
  rk::Button& close = *parts.close;
  close.GetGameObject().SetActive(kind == Kind::RewardedVideo || ad.remaining_ <= 0.f);
  rk::Weak<AdOverlay> self(&ad);
  close.AddOnClick([self] {
    if (AdOverlay* a = self.Get()) a->Close();
  });
  OverlayBackKey::Of(engine).Add(root, [self] {
    if (AdOverlay* a = self.Get()) a->Back();
  });
  // Update returns early at zero, so an ad of zero length gets its finished look only from this
  // call.
  ad.ShowRemaining();
  return ad;
}

void AdOverlay::Close() {
  if (GetGameObject().IsDestroying()) return;
  GetGameObject().Destroy();
  // closed_ is emptied before the call, so the member no longer holds the callback if that
  // callback comes back to this overlay.
  if (auto closed = std::exchange(closed_, nullptr)) closed(RanToEnd());
}

void AdOverlay::Back() {
  const rk::Button* close = btn_close_.Get();
  if (close && close->GetGameObject().ActiveSelf()) Close();
}

void AdOverlay::Update() {
  if (remaining_ <= 0.f) return;
  remaining_ = std::max(remaining_ - rk::Time::UnscaledDelta(), 0.f);
  ShowRemaining();
}

void AdOverlay::ShowRemaining() {
  // With 2 of 5 seconds left the ring fills to 0.4 and the bar to 0.6. A zero length gives share 0
  // instead of a division by zero.
  const float share = length_ > 0.f ? remaining_ / length_ : 0.f;
  // Rounded up, so 0.2 seconds left still reads 1.
  if (rk::Label* l = lb_count_.Get()) l->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  if (rk::Sprite* s = spr_ring_.Get()) s->SetFillAmount(share);
  if (rk::Sprite* s = spr_progress_.Get()) s->SetFillAmount(1.f - share);
  if (remaining_ > 0.f) return;
  if (rk::Button* b = btn_close_.Get()) b->GetGameObject().SetActive(true);
  if (rk::Label* l = lb_count_.Get()) l->GetGameObject().SetActive(false);
  if (rk::Sprite* s = spr_done_.Get()) s->GetGameObject().SetActive(true);
  if (rk::Label* m = lb_message_.Get()) {
    if (kind_ == Kind::RewardedVideo)
      Defines::LocalizeLabel(m, "UI_Ad_RewardReady");
    else
      m->GetGameObject().SetActive(false);
  }
}

}  // namespace rusket
