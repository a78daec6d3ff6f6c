/*
 * Tests sign-in, achievements and leaderboards through Lark_Platform, first with its local service
 * and then with a small fake that can be missing or refuse. The platform sits between the player
 * record and a GameService: a completion marks the record at once but reaches the service only
 * while signed in; otherwise the call tries to sign in. Scores go from the user record to the
 * service under the ids set in the fixture. The last two tests skip the platform and use
 * LocalGameService directly, for its storage and its leaderboard screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "PlatformFixture.h"
#include "engine/prefs/PrefsKey.h"
#include "engine/prefs/SqlitePreferences.h"
#include "engine/ui/Label.h"
#include "platform/GameServiceScreen.h"
#include "platform/Lark_Platform.h"
#include "platform/LocalGameService.h"
#include "support/TempDir.h"

namespace platformtest {

using rusket::ACHIEVEMENT_KIND;
using rusket::Lark_Platform;
using rusket::LocalGameService;

class GameServiceTest : public PlatformTest {
 protected:
  // Built after the base constructor has run, so the component is created with the leaderboard ids
  // already set.
  Lark_Platform& platform = scene.AddChild("Lark_Platform").AddComponent<Lark_Platform>();
  // The reference cast throws if SetService has put in another kind of service, so this is for
  // tests that keep the local one.
  LocalGameService& Local() { return dynamic_cast<LocalGameService&>(*platform.Service()); }
  const std::string& Id(ACHIEVEMENT_KIND kind) { return platform.achievementDic.at(kind); }
};

TEST_F(GameServiceTest, SignInCallsTheLoginActionOnceWithTheAccount) {
  int calls = 0;
  platform.ActionLogin = [&](bool ok) {
    ++calls;
    EXPECT_TRUE(ok);
  };
  platform.Login();
  platform.Login();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(platform.IsLogin());
  EXPECT_FALSE(platform.player_id.empty());
  platform.SignOutFlow();
  EXPECT_TRUE(platform.player_id.empty());
  EXPECT_FALSE(platform.IsLogin());
}

TEST_F(GameServiceTest, ACompletionWhileSignedOutMarksTheRecordAndReachesTheServiceOnTheNextCheck) {
  Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::COIN_1000);
  EXPECT_TRUE(Mission(ACHIEVEMENT_KIND::COIN_1000).isComplete);
  // The record is already saved here, before the service has heard of the completion.
  EXPECT_TRUE(engine.Prefs().HasKey("USER_DATA"));
  EXPECT_FALSE(Local().IsUnlocked(Id(ACHIEVEMENT_KIND::COIN_1000)));  // it only signed in
  EXPECT_TRUE(platform.IsLogin());

  // The mission is complete by now, so this call also proves that a completed record does not stop
  // the unlock from being sent.
  Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::COIN_1000);
  EXPECT_TRUE(Local().IsUnlocked(Id(ACHIEVEMENT_KIND::COIN_1000)));
  EXPECT_FALSE(Mission(ACHIEVEMENT_KIND::COIN_1000).isReward);
}

// The local account signs in at once: the first press of either button must already show its
// screen, not only sign in and leave the player tapping a button that did nothing.
TEST_F(GameServiceTest, AFirstPressWhileSignedOutSignsInAndShowsTheScreen) {
  for (const bool ranking : {false, true}) {
    SCOPED_TRACE(ranking ? "ranking" : "achievements");
    // The previous pass left the platform signed in, so each pass signs out to make its press a
    // first one.
    platform.SignOutFlow();
    ranking ? platform.ShowLeaderBoardsUI() : platform.ShowAchievementsUI();
    EXPECT_TRUE(platform.IsLogin());
    ASSERT_NE(engine.Find(rusket::GameServiceScreen::kName), nullptr);
    Step();
    Click("//GameServiceScreen/btn_close");
    Step();
    EXPECT_EQ(engine.Find(rusket::GameServiceScreen::kName), nullptr);
  }
}

TEST_F(GameServiceTest, RankingSubmitsTheScoresAndKeepsTheBest) {
  user.statistics.TopCombo = 120;
  user.statistics.CoinPerSec = 45;
  user.coin = 9000;
  // The test starts signed out, so this one call signs in and submits the three scores.
  platform.ShowLeaderBoardsUI();
  EXPECT_EQ(Local().BestScore("combo"), 120);
  EXPECT_EQ(Local().BestScore("cps"), 45);
  EXPECT_EQ(Local().BestScore("coin"), 9000);

  user.coin = 10;  // a lower score keeps the best
  platform.UpdateLeaderBoardsUI();
  EXPECT_EQ(Local().BestScore("coin"), 9000);
}

TEST_F(GameServiceTest, AchievementCountsCountUnlockedOnes) {
  // Without this login the first completion would only sign in and not reach the service, and the
  // count below would be 1 instead of 2.
  platform.Login();
  for (const auto kind : {ACHIEVEMENT_KIND::ALLY_1, ACHIEVEMENT_KIND::REBIRTH_1})
    Lark_Platform::SuccessAchievements(kind);
  int heard = 0;
  rusket::EventManager::AddListener(Lark_Platform::EVENT::GET_ACHIEVEMENTS, &scene, [&] { ++heard; });
  platform.GetAchievements();
  // No Step comes in between: the local service answers within the call, so the counts are ready
  // when it returns.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(platform.achievement_total, 20);
  EXPECT_EQ(platform.achievement_complete, 2);
}

/// A service that may be missing or refuse every sign-in, and counts what it is sent.
class RefusingService final : public rusket::GameService {
 public:
  RefusingService(bool available, bool accepts) : available_(available), accepts_(accepts) {}
  bool IsAvailable() const override { return available_; }
  std::optional<rusket::GameAccount> LastSignedIn() const override { return std::nullopt; }
  void SignIn(bool silent, SignInDone done) override {
    // The ones digit counts silent tries and the tens digit interactive ones, so 11 means one of
    // each.
    signIns += silent ? 1 : 10;
    // Answers before SignIn returns, so a test can check the outcome right after Login.
    done(accepts_ ? std::optional<rusket::GameAccount>{{"id", "name"}} : std::nullopt);
  }
  void SignOut() override {}
  void Unlock(std::string_view) override { ++unlocks; }
  void LoadAchievements(AchievementsLoaded) override {}
  void SubmitScore(std::string_view, std::int64_t) override {}
  bool ShowAchievements() override { return false; }
  bool ShowLeaderboards() override { return false; }
  int signIns = 0;
  int unlocks = 0;

 private:
  bool available_;
  bool accepts_;
};

// A missing service is not asked at all (0). A refused silent sign-in is followed by one
// interactive try (1 + 10 = 11), and a silent success needs no second try (1).
TEST_F(GameServiceTest, WithoutTheServiceOrItsConsentTheGameGoesOnSignedOut) {
  struct Case {
    bool available, accepts;
    int signIns;  // silent 1, interactive 10
    bool signedIn;
  };
  for (const Case c :
       {Case{false, true, 0, false}, Case{true, false, 11, false}, Case{true, true, 1, true}}) {
    SCOPED_TRACE(testing::Message() << c.available << c.accepts);
    auto service = std::make_unique<RefusingService>(c.available, c.accepts);
    // Taken before the move; the object stays where it is when its ownership passes to the
    // platform.
    RefusingService& fake = *service;
    platform.SetService(std::move(service));
    platform.is_login = false;
    // Stays empty if the action is not called, and empty does not equal false, so even a missing
    // service has to report its failure.
    std::optional<bool> told;
    platform.ActionLogin = [&](bool ok) { told = ok; };
    platform.Login();
    EXPECT_EQ(fake.signIns, c.signIns);
    EXPECT_EQ(told, c.signedIn);
    EXPECT_EQ(platform.IsLogin(), c.signedIn);
    // The action captures a local of this pass by reference, so it must not stay behind after
    // Login.
    EXPECT_FALSE(platform.ActionLogin);
    // An earlier row has completed this mission, so it is reset to let each row prove the
    // completion anew.
    Mission(ACHIEVEMENT_KIND::EVENT_RICH_1).isComplete = false;
    Lark_Platform::SuccessAchievements(ACHIEVEMENT_KIND::EVENT_RICH_1);
    EXPECT_TRUE(Mission(ACHIEVEMENT_KIND::EVENT_RICH_1).isComplete);  // the record completes regardless
    EXPECT_EQ(fake.unlocks, c.signedIn ? 1 : 0);
  }
}

TEST(LocalGameServiceStoreTest, UnlocksAndScoresSurviveARestartOfTheStore) {
  // Declared before the engine, so it is destroyed after the engine and the database that the
  // engine holds open.
  rktest::TempDir dir;
  // Both openings of the database use this same key, as a restarted game would.
  const rk::PrefsKey key = rk::PrefsKey::Random();
  rk::NullBackend backend;
  rk::Engine engine{backend};
  const std::vector<LocalGameService::Entry> achievements{{"a1", "Achievement_Name1"},
                                                          {"a2", "Achievement_Name2"}};
  const std::vector<LocalGameService::Entry> boards{{"combo", "UI_Leaderboard_Combo"}};
  {
    engine.SetPreferences(std::make_unique<rk::SqlitePreferences>(dir / "prefs.db", key));
    LocalGameService service(engine, achievements, boards);
    service.SignIn(true, nullptr);
    service.Unlock("a2");
    service.SubmitScore("combo", 77);
    engine.SetPreferences(std::make_unique<rk::MemoryPreferences>());  // closes the database
  }
  engine.SetPreferences(std::make_unique<rk::SqlitePreferences>(dir / "prefs.db", key));
  LocalGameService service(engine, achievements, boards);
  // This id was not unlocked above, so it shows that the restored state is kept by id.
  EXPECT_FALSE(service.IsUnlocked("a1"));
  EXPECT_TRUE(service.IsUnlocked("a2"));
  EXPECT_EQ(service.BestScore("combo"), 77);
  // The second service has not signed in itself, so the account must come from the store.
  EXPECT_TRUE(service.LastSignedIn().has_value());
}

}  // namespace platformtest

namespace platformtest {

// The leaderboard screen shows a kept score grouped in thousands, as the game shows coins.
TEST_F(PlatformTest, LeaderboardScoresAreShownGroupedInThousands) {
  // The order of the boards gives the rows: coin is row 0 and combo is row 1.
  LocalGameService service(engine, {}, {{"coin", "UI_Leaderboard_Coin"}, {"combo", "UI_Leaderboard_Combo"}});
  service.SignIn(true, nullptr);
  service.SubmitScore("coin", 997583788);
  ASSERT_TRUE(service.ShowLeaderboards());
  Step();
  const auto value = [&](int row) {
    const rk::GameObject* o = engine.Find(std::string(rusket::GameServiceScreen::kName) + "/rows/row_" +
                                          std::to_string(row) + "/lb_value");
    // A missing row gives its own text, so it cannot be mistaken for the dash of a board without a
    // score.
    return o ? o->GetComponent<rk::Label>()->Text() : std::string("(none)");
  };
  EXPECT_EQ(value(0), "997,583,788");
  EXPECT_EQ(value(1), "-");  // nothing kept yet
}

}  // namespace platformtest
