// A returning player hires and levels an ally in the real program, then leaves it to earn.

#include <gtest/gtest.h>

#include <fstream>

#include "ProgramRun.h"

namespace replaytest {
namespace {

TEST_F(ProgramRunTest, AnAllyHiredAndLevelledKeepsPayingWhileTheHomeMapIsOpen) {
  // Hero level 5: every tab is open to this player.
  std::ofstream(dir / "player.json") << R"({"isIntro":true,"coin":1000,"skillList":[{"ID":1,"level":5}]})";
  Rusket({"--import-save", (dir / "player.json").string()});
  // The game scene shows about 2 s in and the belt pays its first coins after 8 s; on the home
  // map it stops, so from 4 s on the coins are the ally's alone. Ally 1's first five prices are
  // 30, 32, 35, 38 and 41; at level 5 it pays 9 coins every 3 s.
  PlayText(24.0,
           "3 click //BotUI/tg_ally\n"
           "3.1 click //ListItemAlly01/btn_levelup\n"
           "3.2 click //ListItemAlly01/btn_levelup\n"
           "3.3 click //ListItemAlly01/btn_levelup\n"
           "3.4 click //ListItemAlly01/btn_levelup\n"
           "3.5 click //ListItemAlly01/btn_levelup\n"
           "4 click //BotUI/tg_build\n");
  const nlohmann::json save = Save();
  const nlohmann::json& ally = save["allyList"][0];
  EXPECT_EQ(ally["level"].get<int>(), 5);
  EXPECT_TRUE(ally["isLive"].get<bool>());
  const auto earned = save["coin"].get<std::int64_t>() - (1000 - 176);
  EXPECT_EQ(earned % 9, 0) << earned;
  EXPECT_EQ(earned / 9, 6) << "a payout at 3 s after the hire and every 3 s after, each 0.6 s later";
}

}  // namespace
}  // namespace replaytest
