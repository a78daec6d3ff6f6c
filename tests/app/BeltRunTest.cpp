// The built program played headless for two minutes, as a player would, then its save exported.

#include "ProgramRun.h"

namespace {

// A returning player, so the belt starts as soon as the game scene shows.
class BeltRunTest : public replaytest::ProgramRunTest {
 protected:
  nlohmann::json Play(double seconds, const std::string& script) {
    BeReturningPlayer();
    ProgramRunTest::Play(seconds, script);
    return Save();
  }
};

TEST_F(BeltRunTest, TappingInTimeEarnsCoinsCombosAndFever) {
  const nlohmann::json save = Play(122, "belt_taps_in_time.txt");
  EXPECT_GT(save["coin"].get<long long>(), 0);
  EXPECT_NE(save["statistics"]["TotalCoin"].get<std::string>(), "0");
  EXPECT_GT(save["statistics"]["TopCombo"].get<int>(), 5);
  EXPECT_GE(save["statistics"]["TotalFever"].get<int>(), 1);
}

TEST_F(BeltRunTest, TappingEveryQuarterSecondFailsTargetsButStillPays) {
  const nlohmann::json save = Play(122, "belt_taps.txt");
  EXPECT_GT(save["coin"].get<long long>(), 0);
  EXPECT_NE(save["statistics"]["TotalCoin"].get<std::string>(), "0");
  // A tap with nothing in the zone fails the next target to arrive: blind taps four times a second
  // fail nearly every target, which still pays its size.
  EXPECT_LE(save["statistics"]["TopCombo"].get<int>(), 1);
}

TEST_F(BeltRunTest, WithoutTapsTargetsThatRideOffStillPay) {
  const nlohmann::json save = Play(30, "");
  EXPECT_GT(save["coin"].get<long long>(), 0);
  EXPECT_NE(save["statistics"]["TotalCoin"].get<std::string>(), "0");
  EXPECT_EQ(save["statistics"]["TopCombo"].get<int>(), 0);
}

}  // namespace
