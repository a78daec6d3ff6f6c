#pragma once
// An engine on the null backend with a fixed clock and the shipped tables loaded: what the
// player record needs around it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "state/UserData.h"
#include "support/EngineTest.h"

namespace rktest {

/// 2024-03-10 12:00:00 (local time, as the clock counts).
constexpr double kNoon = 1710072000.0;
constexpr double kDay = 86400.0;

class StateTest : public EngineTest {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(rusket::CSVData::LoadDataAll());
    ASSERT_TRUE(rusket::BalanceManager::LoadDataAll());
  }
  void SetUp() override {
    engine.Clock() = rk::WallClock::Fixed(kNoon);
    record.SetList();
  }

  /// The stored save document, parsed.
  nlohmann::ordered_json Stored() const { return nlohmann::ordered_json::parse(record.GetSaveData()); }

  rusket::UserData record;
};

}  // namespace rktest
