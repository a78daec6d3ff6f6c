#include "scenes/Scenes.h"

#include "engine/Engine.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScreenPreview.h"

namespace rusket {

void RegisterScenes(rk::Engine& engine) {
  rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
  engine.RegisterScene("SceneGame",
                       [](rk::Engine& e) { BuildGameScreenPreview(e.CreateObject("SceneGame")); });
}

}  // namespace rusket
