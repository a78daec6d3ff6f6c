// Rebirth: the points the notice shows, the reset with what it keeps, and the reward paid once
// in one save, also when the game is quit before it is collected.

#include <gtest/gtest.h>

#include "StoreSceneFixture.h"
#include "core/Format.h"
#include "engine/ui/Label.h"
#include "events/PopupRebirthNotice.h"
#include "events/PopupRebirthReward.h"
#include "state/UserData.h"

namespace shelltest {

namespace {

using Points = rusket::PopupRebirthNotice::Points;

// Checks rebirth from the bare arithmetic up to the stored record. A table of figures tests the
// point formula without a scene; the scene tests then prepare a run, rebirth through the notice
// and follow the points from its label into the stored rebirthPoint, where they wait until the
// reward's button turns them into contracts. The points must be read before the rebirth, because
// it resets the levels they are computed from. A restart before or after collecting shows whether
// the debt is still open.
struct PointsCase {
  const char* what;
  int skillNow, skillMax, allyNow, allyMax, poison;
  int skill, ally, penalty, total;
};

}  // namespace

TEST(RebirthPoints, SharesRoundUpAndTheTotalStaysWithinItsBounds) {
  // Each share is a percentage rounded up, and the skill figure has one point on top with a cap of
  // 100. In the sick row the allies give 500 / 1000 = 50, the penalty is 250 / 1000 = 25, and the
  // total is 1 + 50 - 25 = 26. In the sliver row 1 / 100000 rounds up to 1, so the figures are 2,
  // 1 and 1. Maxima of 0 count as a share of 0 instead of dividing by zero.
  const PointsCase cases[] = {
      {"nothing bought still pays one", 0, 1000, 0, 1000, 0, 1, 0, 0, 1},
      {"everything bought pays the cap", 1000, 1000, 1000, 1000, 0, 100, 100, 0, 200},
      {"more than the tables hold is clamped", 5000, 1000, 9000, 1000, 0, 100, 100, 0, 200},
      {"half the allies, a quarter of them sick", 0, 1000, 500, 1000, 250, 1, 50, 25, 26},
      {"a sliver of a share rounds up", 1, 100000, 1, 100000, 1, 2, 1, 1, 2},
      {"a penalty larger than what it reduces ends at 0", 0, 0, 0, 0, 0, 1, 0, 0, 1},
      {"every ally sick", 0, 1000, 1000, 1000, 1000, 1, 100, 100, 1},
  };
  for (const PointsCase& c : cases) {
    const Points p =
        rusket::PopupRebirthNotice::Compute(c.skillNow, c.skillMax, c.allyNow, c.allyMax, c.poison);
    EXPECT_EQ(p.skill, c.skill) << c.what;
    EXPECT_EQ(p.ally, c.ally) << c.what;
    EXPECT_EQ(p.penalty, c.penalty) << c.what;
    EXPECT_EQ(p.total, c.total) << c.what;
  }
  // The total never goes below 0, even when rounding makes the penalty the larger.
  EXPECT_EQ(rusket::UserData::RebirthPoints(0, 1000, 0, 1000, 5000), 0);
}

class RebirthTest : public StoreSceneTest {
 protected:
  // Starting amounts other than 0, so that a kept balance differs from a reset one and a payment
  // shows as a sum, such as 40 + 3 rubies.
  static constexpr int kContracts = 5;
  static constexpr int kRubies = 40;

  // Ready to rebirth: hero at the level that opens it, allies hired (one sick), buildings 4 and 5, a costume,
  // an album page, a finished mission, a field bought, a buff running.
  void PlayReady() {
    // Everything a rebirth resets or keeps is given a value a new player does not have; otherwise
    // the checks afterwards would pass without the rebirth doing anything.
    PlayAs([](rusket::UserData& u) {
      u.coin = 123456;
      u.contract = kContracts;
      u.ruby = kRubies;
      u.skillList[0]->SetData(1, RebirthLock());
      u.skillList[1]->SetData(2, 5);
      u.allyList[0]->SetData(1, 20);
      u.allyList[1]->SetData(2, 10);
      // The sick ally makes the penalty at least 1, because even a small share is rounded up.
      u.allyList[1]->isPoison = true;
      u.allyList[1]->poisonTime = 3600.f;
      rusket::Append(u.buildList, rusket::Build{.ID = 4, .level = 3});
      rusket::Append(u.buildList, rusket::Build{.ID = 5, .level = 2});
      u.costumeList[0]->isBuy = true;
      rusket::Append(u.albumList, rusket::Album{.ID = 20, .isComplete = true});
      u.achievement[0]->isComplete = true;
      u.fieldList[2]->isLock = false;
      rusket::Skill buff;
      buff.ID = 2;
      buff.skilltime(200.f);
      rusket::Append(u.buffList, buff);
    });
  }
  // Null while the scene has no such popup, so the tests assert on it before using it where that
  // is in doubt.
  rusket::PopupRebirthReward* Reward() {
    rk::GameObject* o = engine.Find("SceneGame/Popups/PopupRebirthReward");
    return o ? o->GetComponent<rusket::PopupRebirthReward>() : nullptr;
  }
  std::string Text(const char* path) {
    rk::GameObject* o = engine.Find(path);
    EXPECT_NE(o, nullptr) << path;
    // A missing label reports its path and yields an empty text, so the comparison that follows
    // fails instead of crashing.
    return o ? std::string(o->GetComponent<rk::Label>()->Text()) : std::string();
  }
  /// Skill 6's button, the notice's figures, its rebirth button and the whole animation.
  int Rebirth() {
    Click("//ListItemSkill6/btn_levelup");
    Seconds(0.8f);
    // Taken while the notice is open: after the rebirth the same call would count the reset
    // levels.
    const int points = user.GetRebirthPointNow();
    // 200 is the most a rebirth can pay, 100 for skills and 100 for allies.
    EXPECT_EQ(Text("//PopupRebirthNotice/lb_contractTotal"), std::to_string(points) + "/200");
    Click("//PopupRebirthNotice/btn_rebirth");
    // Long enough for the animation and the reload, so the caller finds the new run started and
    // the reward on screen.
    Seconds(3.f);
    return points;
  }
};

TEST_F(RebirthTest, TheNoticeShowsTheFiguresAfterItsPauseAndClosingItChangesNothing) {
  PlayReady();
  // The whole stored text is kept, so any field changed by opening or closing the notice would
  // show.
  const std::string before = Stored();
  Click("//ListItemSkill6/btn_levelup");
  ASSERT_TRUE(engine.Find("//PopupRebirthNotice"));
  EXPECT_EQ(Text("//PopupRebirthNotice/lb_contractTotal"), "0/200") << "nothing shown before the figures";
  Seconds(0.8f);
  const Points p = rusket::PopupRebirthNotice::ComputeNow();
  EXPECT_GE(p.penalty, 1) << "ally 2 is sick";
  EXPECT_EQ(Text("//PopupRebirthNotice/lb_contract3"), rusket::Format("-{0}", p.penalty));
  EXPECT_EQ(Text("//PopupRebirthNotice/lb_contractTotal"), std::to_string(p.total) + "/200");
  Click("//PopupRebirthNotice/btn_close");
  EXPECT_FALSE(engine.Find("//PopupRebirthNotice"));
  EXPECT_EQ(user.rebirth, 0);
  EXPECT_EQ(user.coin, 123456);
  EXPECT_EQ(Stored(), before) << "closing the notice stores nothing";
}

TEST_F(RebirthTest, ARebirthResetsTheRunKeepsTheCollectionsAndPaysTheRewardOnceInOneSave) {
  PlayReady();
  const int points = Rebirth();
  // One point is what a run with nothing bought pays, so more than that proves that the prepared
  // levels counted.
  ASSERT_GT(points, 1);

  // The stored record right after the reload, before the reward is collected.
  const nlohmann::json reborn = StoredDocument();
  struct Kept {
    const char* what;
    bool same;
  };
  // The rows mix the stored document with the live record, and all are evaluated here, before the
  // reward is collected. That is why contracts and rubies must still be at their starting amounts.
  const Kept table[] = {
      {"coins reset", reborn["coin"] == 0},
      {"one rebirth more", reborn["rebirth"] == 1 && reborn["statistics"]["TotalRebirth"] == 1},
      {"the points wait to be paid", reborn["rebirthPoint"] == points},
      {"hero back to level 1", user.skillList[0]->level == 1},
      {"skills reset", user.skillList[1]->level == 0},
      {"allies reset", user.allyList[0]->level == 0 && !user.allyList[1]->isPoison},
      {"fields reset", user.fieldList[2]->isLock},
      {"buffs gone", user.buffList.empty()},
      {"contracts kept", reborn["contract"] == kContracts},
      {"rubies kept", reborn["ruby"] == kRubies},
      {"buildings kept", user.GetBuildLevel(4) == 3 && user.GetBuildLevel(5) == 2},
      {"costume kept", user.costumeList[0]->isBuy},
      {"album kept", user.albumList.size() == 1},
      {"missions kept", user.achievement[0]->isComplete},
  };
  for (const Kept& k : table) EXPECT_TRUE(k.same) << k.what;

  rusket::PopupRebirthReward* reward = Reward();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(reward->isActive()) << "the reward opens at the next start";
  // The back key closes other popups, so it is pushed here to show that the lock holds.
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
  Step(2);
  EXPECT_TRUE(reward->isActive()) << "only its button closes it: a second rebirth would overwrite it";
  // Only the contracts follow the points; the expected rubies and coins are fixed amounts.
  EXPECT_EQ(reward->reward_contract, points);
  EXPECT_EQ(reward->reward_ruby, 3);
  EXPECT_EQ(reward->reward_coin, 20000);
  EXPECT_EQ(Text("//PopupRebirthReward/goCoin/lb_coin_count"), "20,000") << "grouped like the coin counter";

  Click("//PopupRebirthReward/btn_close");
  EXPECT_FALSE(reward->isActive()) << "its button closes it";
  EXPECT_TRUE(reward->isLock) << "and it stays locked against the back key";
  // One document must show the debt cleared and all three payments made. Were they saved apart, a
  // quit in between could pay twice or lose the reward.
  const nlohmann::json paid = StoredDocument();
  EXPECT_EQ(paid["rebirthPoint"], 0);
  EXPECT_EQ(paid["contract"], kContracts + points);
  EXPECT_EQ(paid["ruby"], kRubies + 3);
  // No starting coins are added, because the rebirth had already set them to 0.
  EXPECT_EQ(paid["coin"], 20000);

  Restart();
  // Looked up again, since the pointer taken earlier belongs to the scene before the restart.
  ASSERT_NE(Reward(), nullptr);
  EXPECT_FALSE(Reward()->isActive()) << "paid: nothing to collect again";
  EXPECT_EQ(user.contract, kContracts + points);
}

TEST_F(RebirthTest, AGameQuitBeforeTheRewardIsCollectedShowsTheSameRewardAtTheNextStart) {
  PlayReady();
  const int points = Rebirth();
  ASSERT_TRUE(Reward()->isActive());
  // Nothing has been collected yet, so the stored rebirthPoint is still open and makes the new
  // start show the reward again.
  Restart();
  ASSERT_TRUE(Reward()->isActive());
  EXPECT_EQ(Reward()->reward_contract, points);
  EXPECT_EQ(Text("//PopupRebirthReward/goContract/lb_contract_count"), std::to_string(points));
  Click("//PopupRebirthReward/btn_close");
  EXPECT_FALSE(Reward()->isActive());
  // Paid once although the reward was shown twice: showing it books nothing, only its button does.
  EXPECT_EQ(user.contract, kContracts + points);
  EXPECT_EQ(user.ruby, kRubies + 3);
}

}  // namespace shelltest
