#pragma once
// A null-backend engine over the shipped tables with a "SceneGame" root, for tests of the game's
// components; and a returning player, for tests of the game scene that should skip the intro.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "state/UserData.h"

namespace rktest {

/// Stores a record that has seen the intro, so the game scene starts the game at once.
inline void StoreReturningPlayer() {
  rusket::UserData& user = rusket::UserData::Instance();
  user.LoadAll();
  user.isIntro = true;
  user.Save(true);
}

template <std::uint64_t Seed>
class GameEngineTest : public ::testing::Test {
 protected:
  rk::NullBackend backend;
  rk::Engine engine{backend, Seed};
  rk::UISystem& ui = rk::UISystem::Of(engine);
  rusket::UserData& user = rusket::UserData::Instance();
  rk::GameObject& scene = engine.CreateObject("SceneGame");

  static void SetUpTestSuite() {
    ASSERT_TRUE(rusket::CSVData::LoadDataAll());
    ASSERT_TRUE(rusket::BalanceManager::LoadDataAll());
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  /// Clicks the button at a path, as an input script does.
  void Click(const std::string& path) {
    rk::GameObject* o = engine.Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->ActiveInHierarchy()) << path;
    rk::Button* b = o->GetComponent<rk::Button>();
    ASSERT_NE(b, nullptr) << path;
    b->OnClick();
    Step();
  }
  rusket::Achievement& Mission(rusket::ACHIEVEMENT_KIND kind) {
    return *user.achievement[static_cast<int>(kind)];
  }
};

}  // namespace rktest
