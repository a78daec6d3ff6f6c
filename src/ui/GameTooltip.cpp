/*
 * Answers hover calls by filling or hiding the one tooltip shared through the UI system.
 */
#include "ui/GameTooltip.h"

#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Tooltip.h"
#include "engine/ui/UISystem.h"

namespace rusket {

std::string GameTooltip::Text() const {
  // Looked up at each show, so a changed key or tooltip takes effect the next time.
  if (!key.empty() && Defines::HasLocalization(key)) return Defines::GetLocalization(key);
  return tooltip;
}

void GameTooltip::OnTooltip(bool show) {
  rk::Tooltip* shared = rk::UISystem::Of(GetEngine()).SharedTooltip();
  if (!shared) return;
  if (!show) {
    shared->Hide();
    return;
  }
  const glm::vec3 at = GetGameObject().Position();
  shared->Show(Text(), {at.x, at.y});
}

}  // namespace rusket
