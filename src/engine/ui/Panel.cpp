/*
 * Stores a panel's clip rectangle and connects it to the UISystem: sequence number in Awake,
 * registration in OnEnable, removal in OnDisable.
 */
#include "engine/ui/Panel.h"

#include "engine/GameObject.h"
#include "engine/ui/UISystem.h"

namespace rk {

void Panel::SetClip(glm::vec2 size, glm::vec2 offset) {
  clipping_ = true;
  clipSize_ = size;
  clipOffset_ = offset;
}

void Panel::Awake() { seq_ = UISystem::Of(GetEngine()).NextSequence(); }
void Panel::OnEnable() { UISystem::Of(GetEngine()).Register(*this); }
void Panel::OnDisable() { UISystem::Of(GetEngine()).Unregister(*this); }

}  // namespace rk
