/*
 * Gives a back press to the highest visible overlay before the game's own handlers see it.
 * Overlays register a handler through Add; each input phase Tick drops the dead entries, checks
 * that nothing higher is up, picks the top one and runs its handler.
 */
#include "platform/OverlayBackKey.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UISystem.h"
#include "ui/Lark_Scene.h"
#include "ui/LoadingUI.h"
#include "ui/NoticePopup.h"

namespace rusket {

namespace {

int DepthOf(const rk::GameObject& overlay) {
  const rk::Panel* panel = overlay.GetComponent<rk::Panel>();
  return panel ? panel->Depth() : 0;
}

bool NoticeShown() {
  const Lark_Scene* manager = Lark_Scene::Instance();
  const NoticePopup* notice = manager ? manager->noticePopup.Get() : nullptr;
  return notice && notice->isActive();
}

}  // namespace

OverlayBackKey::OverlayBackKey(rk::Engine& engine) : engine_(engine) {
  rk::UISystem::Of(engine);  // registered first: the toolkit reads the frame's back presses
  engine.AddSystem(rk::FramePhase::Input, *this);
}

OverlayBackKey::~OverlayBackKey() { engine_.RemoveSystem(*this); }

void OverlayBackKey::Add(rk::GameObject& overlay, std::function<void()> onBack) {
  entries_.push_back({&overlay, std::move(onBack)});
}

// Hidden overlays are passed over. The >= lets the later entry win a tie: with depths 5, 7 and 7
// the third is chosen.
const OverlayBackKey::Entry* OverlayBackKey::Top() const {
  const Entry* top = nullptr;
  for (const Entry& e : entries_) {
    const rk::GameObject* o = e.overlay.Get();
    if (o == nullptr || !o->ActiveInHierarchy()) continue;
    if (top == nullptr || DepthOf(*o) >= DepthOf(*top->overlay.Get())) top = &e;
  }
  return top;
}

void OverlayBackKey::Tick(rk::Engine& engine, rk::FramePhase /*phase*/) {
  // Must come before Top, whose result points into this vector.
  std::erase_if(entries_, [](const Entry& e) { return !e.overlay; });
  rk::UISystem& ui = rk::UISystem::Of(engine);
  if (!ui.BackPressed() || LoadingUI::isActive || NoticeShown()) return;
  const Entry* top = Top();
  // The press is taken only once an overlay is found; otherwise it stays for the game's popups.
  if (top == nullptr || !ui.TakeBack()) return;
  // The handler may close overlays and open others: it runs on its own copy.
  const std::function<void()> onBack = top->onBack;
  if (onBack) onBack();
}

}  // namespace rusket
