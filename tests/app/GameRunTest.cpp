// The game scene as the program plays it: a new player's intro, saving only once the game has
// started, the welcome-back reward after an hour away, and the save on pause.

#include <signal.h>

#include <chrono>
#include <thread>

#include "ProgramRun.h"

namespace {

using replaytest::ProgramRunTest;

// The game scene shows about 2 s into a run; the intro then takes 6.8 s.
constexpr double kDuringTheIntro = 6.0;
constexpr double kAfterTheIntro = 20.0;

TEST_F(ProgramRunTest, ANewPlayerWatchesTheIntroThenTheGameStartsAndIsSaved) {
  Play(kAfterTheIntro, "");
  const nlohmann::json save = Save();
  EXPECT_TRUE(save["isIntro"].get<bool>());
  EXPECT_NE(save["serverTime"].get<double>(), 0.0) << "the server time was synced at the start";
  EXPECT_GT(save["coin"].get<long long>(), 0) << "the belt ran after the intro";
}

TEST_F(ProgramRunTest, QuittingDuringTheIntroSavesNothing) {
  Play(kDuringTheIntro, "");
  const nlohmann::json save = Save();
  EXPECT_FALSE(save["isIntro"].get<bool>()) << "the next start plays the intro again";
  EXPECT_EQ(save["serverTime"].get<double>(), 0.0);
  EXPECT_EQ(save["coin"].get<long long>(), 0);
}

TEST_F(ProgramRunTest, AnHourAwayShowsTheWelcomeBackRewardWhichPaysAtMostAnHour) {
  Play(kAfterTheIntro, "");
  const long long before = Save()["coin"].get<long long>();
  // The button shows only after time away; clicking a hidden one would fail the run.
  PlayText(5.0, "0.5 clock 3600\n3 click //CoinReward/button\n");
  const long long paid = Save()["coin"].get<long long>() - before;
  // Coin power 1: one coin per 5 s away, an hour at most, plus a few targets riding off meanwhile.
  EXPECT_GE(paid, 3550 / 5);
  EXPECT_LE(paid, 3600 / 5 + 10);
}

TEST_F(ProgramRunTest, PausingSavesWhileTheGameRuns) {
  BeReturningPlayer();
  std::ofstream(dir / "pause.txt") << "10 pause\n";
  // A long run, stopped as soon as the save shows: the save must come from the pause, not the quit.
  const pid_t pid =
      Start({"--headless", "--seconds", "36000", "--seed", "7", "--replay", (dir / "pause.txt").string()});
  ASSERT_NE(pid, 0);
  long long coins = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (coins == 0 && std::chrono::steady_clock::now() < deadline) {
    // The store may be busy with the running game's write; then read again.
    if (const auto out = TryRusket({"--export-save"}, "export"))
      coins = nlohmann::json::parse(*out).value("coin", 0LL);
    if (coins == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  int status = 0;
  const bool stillRunning = waitpid(pid, &status, WNOHANG) == 0;
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  EXPECT_GT(coins, 0) << "the targets that rode off before the pause were saved";
  EXPECT_TRUE(stillRunning) << "the save came before the end of the run";
}

TEST_F(ProgramRunTest, AMissionDoneIsCollectedFromTheListOnceAndPaysItsRubies) {
  std::ofstream(dir / "rich.json") << R"({"isIntro":true,"coin":1500})";
  Rusket({"--import-save", (dir / "rich.json").string()});
  // The first change of the balance completes "hold 1,000 coins"; then the list pays it once.
  PlayText(16.0,
           "12 click //TopUI/btn_mission\n"
           "13 click //PopupAchievement/scroll/grid/mission_0_000/goRewardON\n"
           "14 click //PopupAchievement/btn_close\n");
  const nlohmann::json save = Save();
  EXPECT_EQ(save["ruby"].get<int>(), 10);
  EXPECT_EQ(save["statistics"]["TotalGetRuby"].get<int>(), 10);
  EXPECT_TRUE(save["achievement"][0]["isReward"].get<bool>());
}

}  // namespace
