#include "platform/AdOverlay.h"

#include <cmath>
#include <string>
#include <utility>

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

AdOverlay& AdOverlay::Open(rk::Engine& engine, float seconds, bool closableAtOnce, Closed closed) {
  if (rk::GameObject* old = engine.Find(kName))
    if (AdOverlay* o = old->GetComponent<AdOverlay>()) o->Close();
  rk::GameObject& root = engine.CreateObject(kName);
  engine.DontDestroyOnLoad(root);  // the caller hears the end even across a scene change
  root.AddComponent<rk::Panel>().SetDepth(layers::kNotice - 2);
  overlay::AddWall(root, {0.08f, 0.1f, 0.18f, 0.96f});
  rk::Sprite& placard = root.AddChild("spr_ad").AddComponent<rk::Sprite>();
  placard.SetSpriteName("panel_light");
  placard.SetSize({560.f, 420.f});
  placard.SetDepth(1);
  overlay::AddLabel(root, "lb_title", {0.f, 100.f}, {500.f, 80.f}, 44.f, "UI_Ad_Title", 2);
  rk::Label& count = overlay::AddLabel(root, "lb_count", {0.f, -40.f}, {300.f, 120.f}, 96.f, {}, 2);
  rk::Button& close = overlay::AddButton(root, "btn_close", {290.f, 560.f}, {68.f, 72.f}, "btn_close", {}, 3);

  AdOverlay& ad = root.AddComponent<AdOverlay>();
  ad.remaining_ = seconds;
  ad.closed_ = std::move(closed);
  ad.lb_count_ = &count;
  ad.btn_close_ = &close;
  close.GetGameObject().SetActive(closableAtOnce || seconds <= 0.f);
  rk::Weak<AdOverlay> self(&ad);
  close.AddOnClick([self] {
    if (AdOverlay* a = self.Get()) a->Close();
  });
  OverlayBackKey::Of(engine).Add(root, [self] {
    if (AdOverlay* a = self.Get()) a->Back();
  });
  ad.ShowRemaining();
  return ad;
}

void AdOverlay::Close() {
  if (GetGameObject().IsDestroying()) return;
  GetGameObject().Destroy();
  if (auto closed = std::exchange(closed_, nullptr)) closed(RanToEnd());
}

void AdOverlay::Back() {
  const rk::Button* close = btn_close_.Get();
  if (close && close->GetGameObject().ActiveSelf()) Close();
}

void AdOverlay::Update() {
  if (remaining_ <= 0.f) return;
  remaining_ -= rk::Time::UnscaledDelta();
  if (remaining_ <= 0.f) {
    remaining_ = 0.f;
    if (rk::Button* b = btn_close_.Get()) b->GetGameObject().SetActive(true);
  }
  ShowRemaining();
}

void AdOverlay::ShowRemaining() {
  if (rk::Label* l = lb_count_.Get()) l->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
}

}  // namespace rusket
