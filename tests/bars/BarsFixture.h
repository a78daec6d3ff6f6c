#pragma once
// The real game scene over a player made for the test: the hero's level, rebirths and coins are
// set and stored before the scene is built, so the scene loads them as a returning player.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "core/GlobalOption.h"
#include "engine/GameObject.h"
#include "engine/ui/Toggle.h"
#include "scenes/GameScene.h"
#include "shell/BotUI.h"
#include "shell/GameManager.h"
#include "support/GameEngineTest.h"

namespace barstest {

using TAB = rusket::BotUI::TAB_LIST;

struct Player {
  int heroLevel = 1;
  int rebirth = 0;
  long long coin = 0;
};

class BarsTest : public rktest::GameEngineTest<5> {
 protected:
  BarsTest() {
    rusket::EventManager::Clear();
    // The texts, in English, as the program has them before the game scene is made.
    auto& texts = engine.CreateObject("GlobalOption").AddComponent<rusket::GlobalOption>();
    texts.ChangeLocalize(rusket::GlobalOption::Language::English);
  }
  ~BarsTest() override { rusket::EventManager::Clear(); }

  /// Stores `p` as a returning player, builds the game scene and runs it past its first frames.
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
    bar = engine.Find("//BotUI")->GetComponent<rusket::BotUI>();
    ASSERT_NE(bar, nullptr);
    backend.NullSound().ClearEffects();
  }

  int Sounds(const std::string& name) {
    const auto& e = backend.NullSound().Effects();
    return static_cast<int>(std::count(e.begin(), e.end(), name));
  }
  bool TabShown(TAB t) const { return bar->tab(t)->GetGameObject().ActiveSelf(); }
  std::string Stored() { return engine.Prefs().GetString("USER_DATA"); }

  rusket::BotUI* bar = nullptr;
};

}  // namespace barstest
