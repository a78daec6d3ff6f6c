// The built program with its random events: an idle returning player and one who taps every
// event as it comes, read back through --export-save.

#include "ProgramRun.h"

namespace {

class EventRunTest : public replaytest::ProgramRunTest {
 protected:
  void Import(const std::string& document) {
    std::ofstream(dir / "player.json") << document;
    Rusket({"--import-save", (dir / "player.json").string()});
  }
  static bool HasAlbum(const nlohmann::json& save, int id) {
    for (const auto& a : save["albumList"])
      if (a["ID"].get<int>() == id) return true;
    return false;
  }
};

// Ten idle minutes bring some fourteen events. Only a thief is caught without a tap, by the police
// costume, so his counter and payback show that they came. The player holds the thief's page
// already: a new page's newspaper would hold the game until somebody closed it.
TEST_F(EventRunTest, AnIdlePlayerSeesSeveralEventsInTenMinutes) {
  Import(R"({"isIntro":true,"costumeList":[{"ID":3,"isEquip":true,"isBuy":true}],)"
         R"("albumList":[{"ID":18,"isComplete":true}]})");
  Play(600, "");
  const nlohmann::json save = Save();
  const nlohmann::json& stats = save["statistics"];
  EXPECT_GE(stats["TotalThief"].get<int>(), 2);
  EXPECT_EQ(save["albumList"].size(), 1u) << "a held page is not collected twice";
  EXPECT_EQ(stats["TotalGiftBox"].get<int>(), 0) << "nobody tapped";
  EXPECT_EQ(stats["TotalLotto"].get<int>(), 0);
  EXPECT_EQ(stats["TotalRich"].get<int>(), 0);
  EXPECT_GT(save["coin"].get<long long>(), 100 * stats["TotalThief"].get<int>());
}

TEST_F(EventRunTest, TappingEveryEventCatchesTheThiefOpensAGiftAndPlaysTheLotto) {
  // The rich man's and the thief's pages are held, so no newspaper stops the script's timing.
  Import(R"({"isIntro":true,"albumList":[{"ID":17,"isComplete":true},{"ID":18,"isComplete":true}]})");
  Play(200, "events_tapped.txt");  // a click on anything missing or hidden would fail the run
  const nlohmann::json save = Save();
  const nlohmann::json& stats = save["statistics"];
  EXPECT_EQ(stats["TotalThief"].get<int>(), 2);
  EXPECT_EQ(stats["TotalGiftBox"].get<int>(), 1);
  EXPECT_EQ(stats["TotalLotto"].get<int>(), 1);
  EXPECT_EQ(stats["TotalRich"].get<int>(), 1);
  EXPECT_TRUE(HasAlbum(save, 17)) << "the rich man's page";
  EXPECT_TRUE(HasAlbum(save, 18)) << "the thief's page";
  EXPECT_EQ(save["albumList"].size(), 2u);
}

}  // namespace
