/*
 * Puts up the local game service's popup under a fixed name and gives the close button and the
 * back key one shared handler that destroys it.
 */
#include "platform/GameServiceScreen.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "platform/LocalScreens.h"
#include "platform/OverlayBackKey.h"
#include "ui/Layers.h"

namespace rusket {

rk::GameObject& GameServiceScreen::Open(rk::Engine& engine, const std::string& titleKey,
                                        const std::vector<Row>& rows) {
  if (rk::GameObject* old = engine.Find(kName)) old->Destroy();
  rk::GameObject& root = engine.CreateObject(kName);
  root.AddComponent<rk::Panel>().SetDepth(layers::kGameServiceScreen);
  rk::Button& close = LocalScreens::Of(engine).BuildGameServiceScreen(root, titleKey, rows);
  // The handler outlives this call, so it holds the screen weakly and does nothing once the object
  // is gone.
  rk::Weak<rk::GameObject> self(&root);
  const auto destroy = [self] {
    if (rk::GameObject* o = self.Get()) o->Destroy();
  };
  close.AddOnClick(destroy);
  OverlayBackKey::Of(engine).Add(root, destroy);
  return root;
}

}  // namespace rusket
