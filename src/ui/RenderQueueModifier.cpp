/*
 * Awake collects the particle systems, then each Update looks up the anchor again and places them
 * only when the anchor or the side has changed. A widget takes precedence over the target's panel.
 */
#include "ui/RenderQueueModifier.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/Widget.h"

namespace rusket {

void RenderQueueModifier::Awake() { GetGameObject().GetComponentsInChildren(renderers, true); }

void RenderQueueModifier::Update() { Refresh(); }

void RenderQueueModifier::Refresh() {
  rk::GameObject* t = target.Get();
  if (!t) return;
  // While the target is inactive the search is skipped and the last widget found stays the anchor.
  if (t->ActiveInHierarchy()) widget = t->GetComponentInChildren<rk::Widget>();
  const rk::Drawable::Side side =
      type == renderType::front ? rk::Drawable::Side::Front : rk::Drawable::Side::Back;
  const void* anchor = nullptr;
  if (rk::Widget* w = widget.Get()) {
    anchor = w;
    if (anchor == applied_ && type == appliedType_) return;
    for (rk::ParticleSystem* r : renderers) r->PlaceAt(w, side);
  } else {
    panel = rk::UISystem::Of(GetEngine()).PanelOf(*t);
    rk::Panel* p = panel.Get();
    if (!p) return;
    anchor = p;
    if (anchor == applied_ && type == appliedType_) return;
    // In front of the panel: over its widgets, as "just above the panel's first draw" means here.
    for (rk::ParticleSystem* r : renderers) r->PlaceAt(p, side);
  }
  // Recorded only after placing, so a pass without a panel is retried next frame.
  applied_ = anchor;
  appliedType_ = type;
}

}  // namespace rusket
