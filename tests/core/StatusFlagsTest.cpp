/*
 * Checks when GameManager::CheckReady reports true. The answer is folded from four static status
 * flags, and a single one away from NORMAL is enough to make it false, while GameManager::MENU has
 * no say. The table rows set flags through a lambda and compare the result; a last test shows that
 * nothing is latched between calls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "buildings/FieldController.h"
#include "events/EventController.h"
#include "play/FeverController.h"
#include "shell/GameManager.h"

namespace {

using rusket::EventController;
using rusket::FeverController;
using rusket::FieldController;
using rusket::GameManager;

// These flags are static and outlive a test, so a value left behind would decide the next result.
// MENU is reset too, although the rows expect it not to matter.
void ResetFlags() {
  GameManager::status = GameManager::STATUS::NORMAL;
  GameManager::MENU = GameManager::MENU_LIST::NONE;
  FeverController::status = FeverController::STATUS::NORMAL;
  EventController::status = EventController::STATUS::NORMAL;
  FieldController::status = FieldController::STATUS::NORMAL;
}

struct FlagCase {
  const char* name;
  std::function<void()> set;
  bool ready;
};

class CheckReadyTest : public ::testing::TestWithParam<FlagCase> {
 protected:
  void SetUp() override { ResetFlags(); }
  // Resetting afterwards as well keeps a FEVER or BATTLE value from reaching other suites in the
  // same binary.
  void TearDown() override { ResetFlags(); }
};

TEST_P(CheckReadyTest, FoldsFourFlags) {
  GetParam().set();
  EXPECT_EQ(GameManager::CheckReady(), GetParam().ready);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CheckReadyTest,
    ::testing::Values(
        FlagCase{"AllNormal", [] {}, true},
        FlagCase{"Battle", [] { GameManager::status = GameManager::STATUS::BATTLE; }, false},
        FlagCase{"Rebirth", [] { GameManager::status = GameManager::STATUS::STOP; }, false},
        FlagCase{"Fever", [] { FeverController::status = FeverController::STATUS::FEVER; }, false},
        FlagCase{"RandomEvent", [] { EventController::status = EventController::STATUS::EVENT; }, false},
        FlagCase{"FieldChange", [] { FieldController::status = FieldController::STATUS::CHANGE; }, false},
        FlagCase{"HomeMap", [] { GameManager::MENU = GameManager::MENU_LIST::MYHOME; }, true},
        FlagCase{"BattleMenuOnly", [] { GameManager::MENU = GameManager::MENU_LIST::BATTLE; }, true},
        FlagCase{"FeverOnHomeMap",
                 [] {
                   // MYHOME alone leaves the game ready, as the HomeMap row shows, so the false
                   // here comes from the fever.
                   GameManager::MENU = GameManager::MENU_LIST::MYHOME;
                   FeverController::status = FeverController::STATUS::FEVER;
                 },
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs outside the parameter table, so GetParam must not be called here.
TEST_F(CheckReadyTest, ReadyAgainAsSoonAsFeverEnds) {
  FeverController::status = FeverController::STATUS::FEVER;
  EXPECT_FALSE(GameManager::CheckReady());
  FeverController::status = FeverController::STATUS::NORMAL;
  EXPECT_TRUE(GameManager::CheckReady());
}

}  // namespace
