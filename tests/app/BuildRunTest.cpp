// A returning player with contracts buys buildings in the real program and collects from one on
// the home map.

#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"

namespace replaytest {
namespace {

// Press the purchase row, say yes, close what the draw brought (a new building shows after the
// half-second announcement).
std::string Draw(double at) {
  const auto t = [at](double d) { return std::to_string(at + d); };
  return t(0) + " click //00_build/goBuy/btnBuy\n" + t(0.2) + " click //NoticePopup/buttonYes\n" + t(1.0) +
         " click //PopupBuildGet/btn_close\n";
}

TEST_F(ProgramRunTest, ContractsBuyBuildingsAndAReadyOneOnTheHomeMapPays) {
  // Building 12 (100,000 coins a level) is ready 6 s after the game starts, about 8 s in. The
  // player holds every building's album page, so no newspaper holds the game after a draw.
  Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/buildings_player.json"});
  // The belt stops once the home map shows (3 s), before it pays anything.
  PlayText(14.0, "3 click //BotUI/tg_build\n" + Draw(3.5) + Draw(5.0) + Draw(6.5) +
                     "10 click //BuildObject12/goBuild/btn_build\n");
  const nlohmann::json save = Save();
  int levels = 0;
  int level12 = 0;
  for (const auto& b : save["buildList"]) {
    if (b["ID"].get<int>() == 0) continue;
    levels += b["level"].get<int>();
    if (b["ID"].get<int>() == 12) level12 = b["level"].get<int>();
    EXPECT_GE(b["level"].get<int>(), 1);
    EXPECT_LE(b["level"].get<int>(), 10);
  }
  EXPECT_EQ(levels, 1 + 3) << save["buildList"].dump();
  // Prices follow the owned levels: 2 x 1 + 2, then 2 x 2 + 2, then 2 x 3 + 2.
  EXPECT_EQ(save["contract"].get<int>(), 40 - (4 + 6 + 8));
  // The tap paid building 12's coin power times its level; a level drawn afterwards would not count.
  const auto earned = save["coin"].get<std::int64_t>() - 100;
  EXPECT_EQ(earned % 100000, 0) << earned;
  EXPECT_GE(earned, 100000);
  EXPECT_LE(earned / 100000, level12);
  EXPECT_GT(save["buildList"].size(), 1u);
}

}  // namespace
}  // namespace replaytest
