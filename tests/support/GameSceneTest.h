#pragma once
// The real game scene over a player made for the test: the hero's level, rebirths and coins are
// stored before the scene is built, so the scene loads them as a returning player's and starts
// the game at once. The texts are the shipped English ones; the scene manager and the platform's
// services are there.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/EventManager.h"
#include "core/GlobalOption.h"
#include "data/BalanceManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/LarkDefines.h"
#include "scenes/GameScene.h"
#include "scenes/PlatformServices.h"
#include "scenes/SceneManager.h"
#include "support/GameEngineTest.h"

namespace rktest {

struct Player {
  int heroLevel = 1;
  int rebirth = 0;
  std::int64_t coin = 0;
};

class GameSceneTest : public GameEngineTest<5> {
 protected:
  /// The hero level that opens the rebirth button, in the shipped skill table.
  static int RebirthLock() {
    using Key = rusket::BalanceManager::Skill_Key;
    rusket::BalanceManager::LoadSkillData(Key::Skill6);
    return rusket::BalanceManager::GetSkillData(Key::Skill6, 0).value().levelLock;
  }
  GameSceneTest() {
    rusket::EventManager::Clear();
    // Whatever an earlier test in this process set, the services start from the build's settings.
    rusket::LarkDefines::ResetSettings();
    // Made before the scene, as the program does, so every label finds its key.
    texts = &engine.CreateObject("GlobalOption").AddComponent<rusket::GlobalOption>();
    texts->selectLanguage = rusket::GlobalOption::Language::English;
    texts->ChangeLocalize(texts->selectLanguage);
    // The kept manager with the platform's services (game service, ads), as the program has it.
    rusket::AddPlatformServices(
        rusket::BuildSceneManager(engine, rusket::Lark_Scene::SceneName::None).GetGameObject());
  }
  ~GameSceneTest() override { rusket::EventManager::Clear(); }

  /// Stores `p` as a returning player, builds the game scene and runs its first frames.
  void Play(const Player& p) {
    user.LoadAll();  // a new player: the engine's store is empty
    user.isIntro = true;
    user.rebirth = p.rebirth;
    user.coin = p.coin;
    user.skillList[0]->SetData(1, p.heroLevel);
    user.skill = nullptr;
    user.Save(true);
    rusket::BuildGameScene(scene);
    Step(3);
    backend.NullSound().ClearEffects();
  }

  /// Ends the game scene and builds it again: its controller reads the record back as the next
  /// run's would. (Reloading the record under a live scene would leave its rows on freed entries.)
  void Restart() {
    for (std::size_t i = 0; i < scene.ChildCount(); ++i) scene.Child(i).Destroy();
    Step();
    rusket::BuildGameScene(scene);
    Step(3);
  }

  /// Closes the newspaper of a page just collected, if one is on screen, and lets it fly into the
  /// album: until then a new page holds the game.
  void DismissNews() {
    rk::GameObject* close = engine.Find("//PopupAlbumNews/paper/btn_close");
    if (close == nullptr) return;
    close->GetComponent<rk::Button>()->OnClick();
    Step(60);
  }

  /// The stored save document's text.
  std::string Stored() { return engine.Prefs().GetString("USER_DATA"); }

  rusket::GlobalOption* texts = nullptr;
};

}  // namespace rktest
