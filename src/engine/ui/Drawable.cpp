/*
 * Records what a drawable is placed against, a drawable or a panel but not both, and registers it
 * with the UI system while enabled.
 */
#include "engine/ui/Drawable.h"

#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UISystem.h"

namespace rk {

void Drawable::PlaceAt(Drawable* anchor, Side side) {
  // Anchoring to itself counts as no anchor.
  anchor_ = anchor == this ? nullptr : anchor;
  anchorPanel_ = nullptr;
  side_ = side;
}

void Drawable::PlaceAt(Panel* panel, Side side) {
  anchor_ = nullptr;
  anchorPanel_ = panel;
  side_ = side;
}

void Drawable::ClearPlacement() {
  anchor_ = nullptr;
  anchorPanel_ = nullptr;
}

bool Drawable::DrawnLastFrame() const {
  // Zero means not drawn yet.
  return drawnFrame_ != 0 && drawnFrame_ == UISystem::Of(GetEngine()).FrameNumber();
}

void Drawable::Awake() { seq_ = UISystem::Of(GetEngine()).NextSequence(); }
void Drawable::OnEnable() { UISystem::Of(GetEngine()).Register(*this); }
void Drawable::OnDisable() { UISystem::Of(GetEngine()).Unregister(*this); }

}  // namespace rk
