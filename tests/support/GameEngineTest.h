#pragma once
// A null-backend engine over the shipped tables with a "SceneGame" root, for tests of the game's
// components; and a returning player, for tests of the game scene that should skip the intro.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "state/UserData.h"
#include "support/EngineTest.h"

namespace rktest {

/// Stores a record that has seen the intro, so the game scene starts the game at once.
inline void StoreReturningPlayer() {
  rusket::UserData& user = rusket::UserData::Instance();
  user.LoadAll();
  user.isIntro = true;
  user.Save(true);
}

template <std::uint64_t Seed>
class GameEngineTest : public EngineTest {
 protected:
  GameEngineTest() : EngineTest(Seed) {}

  rusket::UserData& user = rusket::UserData::Instance();
  rk::GameObject& scene = engine.CreateObject("SceneGame");

  static void SetUpTestSuite() {
    ASSERT_TRUE(rusket::CSVData::LoadDataAll());
    ASSERT_TRUE(rusket::BalanceManager::LoadDataAll());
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
