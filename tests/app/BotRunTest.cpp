// The simulated players run the real program: each reaches its first milestones in a short
// seeded run, and a run is the same byte for byte when repeated.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "ProgramRun.h"

namespace {

using replaytest::ProgramRunTest;

std::set<std::string> Milestones(const nlohmann::json& report) {
  std::set<std::string> names;
  for (const auto& m : report["milestones"]) names.insert(m["name"].get<std::string>());
  return names;
}

TEST_F(ProgramRunTest, EveryBotReachesItsFirstMilestonesInAShortRun) {
  struct Case {
    std::string bot;
    std::string seed;
    std::vector<std::string> length;
    std::vector<std::string> reaches;
  };
  const std::vector<Case> cases = {
      {"casual", "3", {"--seconds", "300"}, {"first ally"}},
      {"active", "3", {"--seconds", "1200"}, {"first ally", "hero level 10"}},
      // Never taps: hires from what the belt pays by itself and the welcome-back reward.
      {"idle", "3", {"--days", "1"}, {"first ally"}},
      // A visitor comes every 30 to 40 s, a lotto ticket one time in six (here within the first
      // minute); a quarter of an hour leaves room for a change that moves the events. The
      // milestone needs a game played to its end.
      {"active", "5", {"--seconds", "900"}, {"first lotto"}},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(dir / "data");
    std::vector<std::string> args{"--headless", "--bot", c.bot, "--seed", c.seed, "--report"};
    args.insert(args.end(), c.length.begin(), c.length.end());
    const auto out = TryRusket(args);
    ASSERT_TRUE(out.has_value()) << c.bot << ": " << replaytest::ReadFile(dir / "run.err");
    const nlohmann::json report = nlohmann::json::parse(*out);
    const auto reached = Milestones(report);
    for (const std::string& m : c.reaches) EXPECT_TRUE(reached.count(m)) << c.bot << " never reached " << m;
    EXPECT_FALSE(report["samples"].empty()) << c.bot;
    // The first missions complete within minutes; the mission button's mark takes the player to
    // their rubies.
    const nlohmann::json save = Save();
    bool paid = false;
    for (const auto& mission : save["achievement"]) paid = paid || mission["isReward"].get<bool>();
    EXPECT_TRUE(paid) << c.bot << " collected no mission's rubies";
    EXPECT_GT(report["sessions"].get<int>(), 0) << c.bot;
    // Each milestone is at a play time within the run and no later on the calendar than in play.
    for (const auto& m : report["milestones"]) {
      EXPECT_LE(m["playSeconds"].get<double>(), report["playSeconds"].get<double>() + 1.0) << c.bot;
      EXPECT_GE(m["daySeconds"].get<double>() + 1.0, m["playSeconds"].get<double>()) << c.bot;
    }
  }
}

TEST_F(ProgramRunTest, ABotCollectsTheReadyBuildingsOnTheHomeMap) {
  // Buildings 1 (two levels) and 12 (four) are ready; the others are cooling down.
  Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/buildings_map.json"});
  const auto out = TryRusket({"--headless", "--bot", "idle", "--seed", "3", "--seconds", "60", "--report"});
  ASSERT_TRUE(out.has_value()) << replaytest::ReadFile(dir / "run.err");
  const nlohmann::json report = nlohmann::json::parse(*out);
  // Coin power a level, from the building table: 5,000 and 100,000.
  EXPECT_EQ(report["buildingCoins"].get<double>(), 2 * 5000.0 + 4 * 100000.0);
  const nlohmann::json save = Save();
  for (const auto& b : save["buildList"]) {
    const int id = b["ID"].get<int>();
    if (id != 1 && id != 12) continue;
    EXPECT_GT(b["remainTime"].get<double>(), 0.0) << "building " << id << " was not collected";
  }
}

TEST_F(ProgramRunTest, TheActiveBotRebirthsWhenTheRewardBuysTheNextCostume) {
  // The hero at the level that opens the rebirth and 5 contracts held: with the notice's few more
  // they buy a catch-bonus costume, so the active player takes the rebirth and wears the costume;
  // the casual one waits for its twenty.
  struct Case {
    std::string bot;
    int rebirths;
  };
  for (const Case& c : {Case{"active", 1}, Case{"casual", 0}}) {
    std::filesystem::remove_all(dir / "data");
    Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/rebirth_player.json"});
    const auto out = TryRusket({"--headless", "--bot", c.bot, "--seed", "3", "--seconds", "120", "--report"});
    ASSERT_TRUE(out.has_value()) << c.bot << ": " << replaytest::ReadFile(dir / "run.err");
    const nlohmann::json save = Save();
    EXPECT_EQ(save["rebirth"].get<int>(), c.rebirths) << c.bot;
    EXPECT_EQ(Milestones(nlohmann::json::parse(*out)).count("first rebirth"),
              static_cast<std::size_t>(c.rebirths))
        << c.bot;
    if (c.rebirths == 0) continue;
    const std::set<int> catchBonusForContracts = {4, 6, 8, 9, 10};
    int worn = 0;
    for (const auto& costume : save["costumeList"])
      if (costume["isBuy"].get<bool>() && costume["isEquip"].get<bool>()) worn = costume["ID"].get<int>();
    EXPECT_TRUE(catchBonusForContracts.contains(worn)) << save["costumeList"].dump();
    EXPECT_LT(save["contract"].get<int>(), 5 + save["statistics"]["TotalContract"].get<int>())
        << "the costume was paid with the rebirth's contracts";
  }
}

TEST_F(ProgramRunTest, TheSameBotSeedAndSaveGiveTheSameSave) {
  std::string first;
  for (int run = 0; run < 2; ++run) {
    std::filesystem::remove_all(dir / "data");
    Rusket({"--headless", "--bot", "casual", "--seed", "11", "--days", "1", "--seconds", "300"});
    const std::string save = Rusket({"--export-save"});
    if (run == 0)
      first = save;
    else
      EXPECT_EQ(save, first) << "the second run's save differs";
  }
  std::filesystem::remove_all(dir / "data");
  Rusket({"--headless", "--bot", "casual", "--seed", "12", "--days", "1", "--seconds", "300"});
  EXPECT_NE(Rusket({"--export-save"}), first) << "another seed plays another game";
}

TEST_F(ProgramRunTest, AnUnknownBotIsAUsageError) {
  EXPECT_FALSE(TryRusket({"--headless", "--bot", "sleepy", "--seconds", "1"}).has_value());
  EXPECT_NE(replaytest::ReadFile(dir / "run.err").find("no bot named sleepy"), std::string::npos);
}

}  // namespace
