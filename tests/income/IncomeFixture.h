/*
 * Gives a test its own engine over a null backend, with a root object and a stage to build widgets
 * on. Static state outlives the engine, so it is reset before and after the test. Derived fixtures
 * build their widgets in member initialisers, then advance time through Step and Run in frames of
 * 1/60 s.
 */
#pragma once
// A null-backend engine with the income widgets built as the game screen has them, a clean
// player record and clean class-wide state between tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/ui/UISystem.h"
#include "play/FeverController.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "ui/PoolManager.h"

namespace incometest {

class IncomeTest : public ::testing::Test {
 protected:
  rk::NullBackend backend;
  rk::Engine engine{backend, 7};
  rk::UISystem& ui = rk::UISystem::Of(engine);
  rk::GameObject& root = engine.CreateObject("SceneGame");
  rk::GameObject& stage = root.AddChild("Stage");

  IncomeTest() { ResetAll(); }
  // The destructor body runs before the engine is destroyed, so listeners are dropped while their
  // owner objects still exist.
  ~IncomeTest() override { ResetAll(); }

  static void ResetAll() {
    rusket::EventManager::Clear();
    rusket::FeverController::status = rusket::FeverController::STATUS::NORMAL;
    rusket::GameManager::MENU = rusket::GameManager::MENU_LIST::STAGE;
    rusket::UserData& user = rusket::UserData::Instance();
    user.coin = 0;
    user.TotalCoin = 0;
    user.ruby = 0;
    user.contract = 0;
    user.statistics = {};
    user.buffList.clear();
    user.skillList.clear();
    user.skill = nullptr;
    user.equipCostumeID = -1;
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  // Rounds to the nearest frame; 0.45 s becomes 27 frames.
  void Run(float seconds) { Step(static_cast<int>(seconds * 60.f + 0.5f)); }

  static int InUse(const rusket::PoolManager& pool) { return pool.GetCount(true); }
  int EffectCount(const std::string& name) const {
    const auto& e = const_cast<rk::NullBackend&>(backend).NullSound().Effects();
    return static_cast<int>(std::count(e.begin(), e.end(), name));
  }
};

}  // namespace incometest
