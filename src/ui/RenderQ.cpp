/*
 * On start, moves the particle systems below its object, hidden ones included, to the front of the
 * panel above; without a panel it changes nothing.
 */
#include "ui/RenderQ.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UISystem.h"

namespace rusket {

void RenderQ::Start() {
  rk::Panel* panel = rk::UISystem::Of(GetEngine()).PanelOf(GetGameObject());
  if (!panel) return;
  renderQueue = panel->Depth() + 1;
  std::vector<rk::ParticleSystem*> systems;
  GetGameObject().GetComponentsInChildren(systems, true);
  for (rk::ParticleSystem* ps : systems) ps->PlaceAt(panel, rk::Drawable::Side::Front);
}

}  // namespace rusket
