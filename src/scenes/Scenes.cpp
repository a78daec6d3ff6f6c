#include "scenes/Scenes.h"

#include <string>

#include "core/GlobalOption.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/ui/UISystem.h"
#include "scenes/GameScene.h"
#include "scenes/PlatformServices.h"
#include "scenes/SceneManager.h"
#include "scenes/TitleScreens.h"
#include "ui/Lark_Scene.h"
#include "ui/SceneFlow.h"

namespace rusket {

void RegisterScenes(rk::Engine& engine, std::string_view language) {
  rk::SpriteCatalogue::Load().ApplySizes(rk::UISystem::Of(engine).Sprites());
  engine.RegisterScene("SceneSplash",
                       [](rk::Engine& e) { BuildSplashScreen(e.CreateObject("SceneSplash")); });
  engine.RegisterScene("SceneManager", [language = std::string(language)](rk::Engine& e) {
    // The texts first: every label made from here on finds its key.
    rk::GameObject& texts = e.CreateObject("GlobalOption");
    e.DontDestroyOnLoad(texts);
    GlobalOption& option = texts.AddComponent<GlobalOption>();
    if (const auto lang = rk::EnumParse<GlobalOption::Language>(language)) {
      option.selectLanguage = *lang;
      option.ChangeLocalize(*lang);
    }
    // The platform services live beside the manager, so each exists once per run.
    AddPlatformServices(BuildSceneManager(e, Lark_Scene::SceneName::SceneTitle).GetGameObject());
  });
  engine.RegisterScene("SceneTitle", [](rk::Engine& e) { BuildTitleScreen(e.CreateObject("SceneTitle")); });
  engine.RegisterScene("SceneGame", [](rk::Engine& e) {
    // Wired while inactive, as an authored scene is: its shown handler sees its fields.
    rk::GameObject& root = e.CreateObject("SceneGame");
    root.SetActive(false);
    rk::GameObject& playField = BuildGameScene(root);
    SceneGame& scene = root.AddComponent<SceneGame>();
    scene.root = &root;
    scene.gameCamera = &playField;
    root.SetActive(true);
  });
}

}  // namespace rusket
