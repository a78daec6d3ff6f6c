#include "scenes/Scenes.h"

#include "engine/Engine.h"

namespace rusket {

void RegisterScenes(rk::Engine& engine) {
  engine.RegisterScene("SceneGame", [](rk::Engine& e) { e.CreateObject("SceneGame"); });
}

}  // namespace rusket
