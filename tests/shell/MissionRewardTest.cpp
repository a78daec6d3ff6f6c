// A mission completed in play, collected in the mission list, lands on the ruby counter.

#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "play/GameCoin.h"
#include "scenes/GameScene.h"
#include "shell/GameManager.h"
#include "shell/TopUI.h"
#include "ui/NumberUI.h"

namespace shelltest {

class MissionRewardTest : public ShellEngine {
 protected:
  MissionRewardTest() {
    // A returning player, so that the game starts (and saves) without an intro.
    user.ResetData();
    user.isIntro = true;
    user.Save(true);
    rusket::BuildGameScene(scene);
    top = scene.Find("TopUI")->GetComponent<rusket::TopUI>();
    mark = top->icon_achievementNotice.Get();
    Step();
    EXPECT_TRUE(scene.Find("GameManager")->GetComponent<rusket::GameManager>()->isGameStart);
  }

  rusket::TopUI* top = nullptr;
  rk::GameObject* mark = nullptr;
};

TEST_F(MissionRewardTest, ACollectedRewardIsBookedOnceAndClearsTheMissionsMark) {
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->ActiveSelf()) << "nothing to collect yet";

  // One event with exactly 1000 coins is enough to complete COIN_1000. The mark is checked after a
  // Step because it follows on a later frame, while isComplete is already set when Broadcast
  // returns.
  rusket::EventManager::Broadcast(rusket::GameCoin::EVENT::ADD, 1000);
  EXPECT_TRUE(Mission(KIND::COIN_1000).isComplete);
  Step();
  EXPECT_TRUE(mark->ActiveSelf());
  Step(30);
  EXPECT_TRUE(mark->ActiveSelf()) << "on until collected";

  Click("SceneGame/TopUI/btn_mission");
  Click("//PopupAchievement/scroll/grid/mission_0_000/goRewardON");
  EXPECT_EQ(user.ruby, 10);
  EXPECT_EQ(user.statistics.TotalGetRuby, 10);
  EXPECT_FLOAT_EQ(top->n_ruby->value(), 10.f);
  EXPECT_FALSE(mark->ActiveSelf());

  // Zeroing the ruby count in memory means the 10 checked below can come only from the stored
  // document, so the click on the reward must have saved it.
  user.ruby = 0;
  user.Load();
  EXPECT_EQ(user.ruby, 10) << "the reward is saved";
  EXPECT_TRUE(user.achievement.front()->isReward);
}

}  // namespace shelltest
