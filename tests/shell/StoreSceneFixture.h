#pragma once
// The game scene as the program runs it, for rebirths and purchases: the scene is registered,
// so a rebirth's reload builds it again, and Restart() ends the run (scene manager, platform
// services, game scene) and starts a new one over the same preference store.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "platform/IAPManager.h"
#include "platform/LarkDefines.h"
#include "platform/LocalPurchaseService.h"
#include "scenes/GameScene.h"
#include "scenes/PlatformServices.h"
#include "scenes/SceneManager.h"
#include "shell/GameManager.h"
#include "support/GameSceneTest.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"

namespace shelltest {

class StoreSceneTest : public rktest::GameSceneTest {
 protected:
  StoreSceneTest() {
    engine.DontDestroyOnLoad(texts->GetGameObject());
    engine.RegisterScene("SceneGame",
                         [](rk::Engine& e) { rusket::BuildGameScene(e.CreateObject("SceneGame")); });
    scene.Destroy();  // the fixture's own root: this scene comes from LoadScene
    Step();
  }

  /// Stores a returning player changed by `edit`, then loads the game scene.
  void PlayAs(const std::function<void(rusket::UserData&)>& edit) {
    user.LoadAll();
    user.isIntro = true;
    edit(user);
    user.skill = nullptr;
    user.Save(true);
    engine.LoadScene("SceneGame");
    Step(4);
  }
  /// The program ends and starts again: what is stored stays, everything else is made anew.
  void Restart() {
    for (const char* name : {"SceneManager", "SceneGame", "StoreSheet", "AdBanner"})
      while (rk::GameObject* o = engine.Find(name)) {
        o->Destroy();
        Step();
      }
    rusket::EventManager::Clear();
    rusket::AddPlatformServices(
        rusket::BuildSceneManager(engine, rusket::Lark_Scene::SceneName::None).GetGameObject());
    Step();
    engine.LoadScene("SceneGame");
    Step(4);
  }

  rusket::GameManager& Manager() {
    return *engine.Find("SceneGame/GameManager")->GetComponent<rusket::GameManager>();
  }
  rusket::IAPManager& Purchases() { return *rusket::IAPManager::Instance(); }
  std::vector<rusket::LocalPurchaseService::StoredOrder> Orders() {
    return rusket::LocalPurchaseService::ReadOrders(engine.Prefs());
  }
  rusket::NoticePopup& Notice() { return *rusket::Lark_Scene::Instance()->noticePopup; }
  std::string NoticeText() {
    return Notice().isActive() && Notice().noticeInfo ? Notice().noticeInfo->msg : std::string();
  }
  /// The stored document, read as the next start would.
  nlohmann::json StoredDocument() { return nlohmann::json::parse(Stored()); }
};

}  // namespace shelltest
