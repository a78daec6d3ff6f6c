#pragma once
// A null-backend engine with the income widgets built as the game screen has them, a clean
// player record and clean class-wide state between tests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "engine/GameObject.h"
#include "play/FeverController.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "support/EngineTest.h"
#include "ui/PoolManager.h"

namespace incometest {

class IncomeTest : public rktest::EngineTest {
 protected:
  rk::GameObject& root = engine.CreateObject("SceneGame");
  rk::GameObject& stage = root.AddChild("Stage");

  IncomeTest() : EngineTest(7) { ResetAll(); }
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

  void Run(float seconds) { Seconds(seconds); }

  static int InUse(const rusket::PoolManager& pool) { return pool.GetCount(true); }
};

}  // namespace incometest
