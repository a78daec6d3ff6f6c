// The real program rebirths and buys: a returning player ready to rebirth does it with click
// lines and collects the reward at the next start; a ruby pack bought on the store's sheet lands
// once. And the kill runs: SIGKILL at random moments of a buying run and of a rebirth run, then a
// start again, must leave every purchase granted exactly once and the reward paid exactly once.

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "ProgramRun.h"
#include "engine/prefs/SqlitePreferences.h"
#include "platform/IAPManager.h"
#include "platform/LocalPurchaseService.h"

namespace replaytest {

namespace {

constexpr int kPackRubies = 100;  // ruby pack 1

// Skill 6's level-up opens the notice; its figures show 0.7 s later; the animation takes 2.4 s
// and the scene loads again.
constexpr const char* kRebirthScript =
    "3 click //ListItemSkill6/btn_levelup\n"
    "4 click //PopupRebirthNotice/btn_rebirth\n";
constexpr const char* kCollectScript = "3 click //PopupRebirthReward/btn_close\n";

std::string BuyScript(int purchases) {
  std::string s = "2.5 click //BotUI/tg_store\n";
  for (int i = 0; i < purchases; ++i) {
    const double t = 3.0 + 0.5 * i;
    s += std::to_string(t) + " click //ListItemStore01/btn_buy\n";
    s += std::to_string(t + 0.2) + " click //StoreSheet/btn_confirm\n";
  }
  return s;
}

int Rounds() {
  const char* v = std::getenv("RUSKET_KILL_ROUNDS");
  return v != nullptr && std::atoi(v) > 0 ? std::atoi(v) : 12;
}

}  // namespace

class StoreRunTest : public ProgramRunTest {
 protected:
  void Write(const char* name, const std::string& text) { std::ofstream(dir / name) << text; }
  std::vector<std::string> Run(double seconds, const char* script) {
    return {"--headless", "--seconds", std::to_string(seconds), "--seed",
            "7",          "--replay",  (dir / script).string()};
  }
  void ImportRebirthPlayer() {
    Rusket({"--import-save", std::string(RUSKET_SCRIPTS) + "/rebirth_player.json"});
  }
  /// Starts a run and kills it after `delay`; returns whether it was still running then.
  bool KillAfter(std::vector<std::string> args, std::chrono::microseconds delay) {
    const pid_t pid = Start(std::move(args), "killed");
    EXPECT_NE(pid, 0);
    std::this_thread::sleep_for(delay);
    int status = 0;
    const bool running = waitpid(pid, &status, WNOHANG) == 0;
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return running;
  }
  /// How long a whole run takes here, to spread the kills over it.
  std::chrono::microseconds Duration(std::vector<std::string> args) {
    const auto start = std::chrono::steady_clock::now();
    TryRusket(std::move(args), "timed");
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  }
  struct Ledger {
    int orders = 0;
    int unfinished = 0;
    int granted = 0;
  };
  Ledger ReadLedger() {
    Ledger l;
    const auto prefs = rk::SqlitePreferences::Open(dir / "data");
    for (const auto& o : rusket::LocalPurchaseService::ReadOrders(*prefs)) {
      ++l.orders;
      if (o.state != rusket::LocalPurchaseService::STATE::finished) ++l.unfinished;
      if (prefs->HasKey(rusket::IAPManager::LedgerKey(o.order.transactionId))) ++l.granted;
    }
    return l;
  }
};

TEST_F(StoreRunTest, AReturningPlayerRebirthsAndCollectsTheContractsAtTheNextStart) {
  ImportRebirthPlayer();
  const nlohmann::json before = Save();
  Write("rebirth.txt", kRebirthScript);
  Rusket(Run(10, "rebirth.txt"));
  const nlohmann::json reborn = Save();
  EXPECT_EQ(reborn["rebirth"], 1);
  const int points = reborn["rebirthPoint"];
  EXPECT_GE(points, 1);
  EXPECT_EQ(reborn["contract"], before["contract"]) << "not paid before the popup is closed";

  Write("collect.txt", kCollectScript);
  Rusket(Run(5, "collect.txt"));
  const nlohmann::json after = Save();
  EXPECT_EQ(after["rebirthPoint"], 0);
  EXPECT_EQ(after["contract"].get<int>(), before["contract"].get<int>() + points);
  EXPECT_EQ(after["ruby"].get<int>(), before["ruby"].get<int>() + 3) << "building 4 at level 3";
  for (const auto& s : after["skillList"]) EXPECT_EQ(s["level"], s["ID"] == 1 ? 1 : 0) << s.dump();
  for (const auto& a : after["allyList"]) EXPECT_EQ(a["level"], 0) << a.dump();
  EXPECT_EQ(after["buildList"].size(), 2u) << "the buildings stay";
}

TEST_F(StoreRunTest, ARubyPackBoughtOnTheStoreSheetLandsOnce) {
  Write("buyer.json", R"({"isIntro":true,"ruby":7})");
  Rusket({"--import-save", (dir / "buyer.json").string()});
  Write("buy.txt", BuyScript(1));
  Rusket(Run(6, "buy.txt"));
  EXPECT_EQ(Save()["ruby"], 7 + kPackRubies);
  Write("idle.txt", "");
  Rusket(Run(4, "idle.txt"));
  EXPECT_EQ(Save()["ruby"], 7 + kPackRubies) << "nothing delivered again at the next start";
  const Ledger l = ReadLedger();
  EXPECT_EQ(l.orders, 1);
  EXPECT_EQ(l.unfinished, 0);
  EXPECT_EQ(l.granted, 1);
}

TEST_F(StoreRunTest, KilledAtAnyMomentOfBuyingEveryPurchaseIsGrantedExactlyOnce) {
  Write("buyer.json", R"({"isIntro":true,"ruby":0})");
  Rusket({"--import-save", (dir / "buyer.json").string()});
  Write("buy.txt", BuyScript(8));
  Write("idle.txt", "");
  const auto full = Duration(Run(8, "buy.txt"));
  std::mt19937 random(12345);
  std::uniform_int_distribution<long long> moment(0, full.count());
  int interrupted = 0;
  for (int round = 0; round < Rounds(); ++round) {
    KillAfter(Run(8, "buy.txt"), std::chrono::microseconds(moment(random)));
    if (ReadLedger().unfinished > 0) ++interrupted;
    // The next start delivers what the store took and the game had not finished.
    Rusket(Run(3, "idle.txt"));
    const Ledger l = ReadLedger();
    EXPECT_EQ(l.unfinished, 0) << "round " << round;
    EXPECT_EQ(l.granted, l.orders) << "round " << round;
    EXPECT_EQ(Save()["ruby"].get<int>(), kPackRubies * l.orders) << "round " << round;
  }
  EXPECT_GT(ReadLedger().orders, 0);
  std::printf("purchase kill rounds: %d, %d killed with an order not finished\n", Rounds(), interrupted);
}

TEST_F(StoreRunTest, KilledAtAnyMomentOfARebirthTheRewardIsPaidExactlyOnce) {
  ImportRebirthPlayer();
  const nlohmann::json start = Save();
  const int contracts = start["contract"];
  const int rubies = start["ruby"];
  Write("rebirth.txt", std::string(kRebirthScript) + "10 click //PopupRebirthReward/btn_close\n");
  Write("collect.txt", kCollectScript);
  const auto full = Duration(Run(12, "rebirth.txt"));
  const int points = Save()["contract"].get<int>() - contracts;
  ASSERT_GE(points, 1);
  std::mt19937 random(777);
  std::uniform_int_distribution<long long> moment(0, full.count());
  int outcomes[3] = {0, 0, 0};
  for (int round = 0; round < Rounds(); ++round) {
    std::filesystem::remove_all(dir / "data");
    ImportRebirthPlayer();
    KillAfter(Run(12, "rebirth.txt"), std::chrono::microseconds(moment(random)));
    const nlohmann::json s = Save();
    // Members at their defaults are left out of a document.
    const int rebirth = s.value("rebirth", 0);
    const int left = s.value("rebirthPoint", 0);
    const int contract = s.value("contract", 0);
    const int ruby = s.value("ruby", 0);
    const bool old = rebirth == 0 && contract == contracts && ruby == rubies;
    const bool waiting = rebirth == 1 && left == points && contract == contracts && ruby == rubies;
    const bool paid = rebirth == 1 && left == 0 && contract == contracts + points && ruby == rubies + 3;
    outcomes[old ? 0 : waiting ? 1 : 2] += 1;
    EXPECT_TRUE(old || waiting || paid) << "round " << round << ": " << s.dump();
    if (!waiting) continue;

    // Collected at the next start, once.
    Rusket(Run(5, "collect.txt"));
    const nlohmann::json after = Save();
    EXPECT_EQ(after["contract"].get<int>(), contracts + points) << "round " << round;
    EXPECT_EQ(after["ruby"].get<int>(), rubies + 3) << "round " << round;
  }
  std::printf("rebirth kill rounds: %d: %d old record, %d reborn with the reward to pay, %d paid\n", Rounds(),
              outcomes[0], outcomes[1], outcomes[2]);
}

}  // namespace replaytest
