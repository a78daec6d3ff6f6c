/*
 * Checks how the mission popup turns two flags of a mission, complete and rewarded, into a row's
 * state, and how collecting a reward changes them. The tests set the flags first, then open or
 * refresh the popup so that its rows are drawn from them, and then click. A collected reward adds
 * rubies, marks the mission, saves the user data and raises an event, once for each mission. The
 * order of the rows changes only when the popup is opened again.
 */
#include <gtest/gtest.h>

#include "collections/ListAchievement.h"
#include "collections/PopupAchievement.h"
#include "engine/ui/Grid.h"
#include "platform/PlatformFixture.h"
#include "scenes/MissionPopup.h"
#include "ui/PopupList.h"

namespace platformtest {

using rusket::ACHIEVEMENT_KIND;
using rusket::ListAchievement;
using State = ListAchievement::BUTTON_STATE;

class MissionTest : public PlatformTest {
 protected:
  rusket::PopupList list;
  // Built into the scene of the base fixture, which is constructed before this member. The scene
  // holds the popup; this is only a reference to it.
  rusket::PopupAchievement& popup = rusket::BuildPopupAchievement(scene, 100);

  void Open() {
    list.Open(popup);
    // One frame runs after opening, so the tests look at a popup that has been through an update.
    Step();
  }
  // Finds a row by the address of its mission, not by name or position, because both of these
  // change when the list is sorted. Returns null if no row shows the mission.
  ListAchievement* Row(ACHIEVEMENT_KIND kind) {
    for (const auto& row : popup.itemList)
      if (row && row->data == &Mission(kind)) return row.Get();
    return nullptr;
  }
  // Built anew for each click, since a row is renamed once its mission is collected. The row has
  // to exist: the result of Row isn't checked.
  std::string RowPath(ACHIEVEMENT_KIND kind) {
    return "//PopupAchievement/scroll/grid/" + Row(kind)->GetGameObject().Name();
  }
};

struct StateCase {
  bool complete;
  bool rewarded;
  State state;
  // Which of the row's four parts are visible. The reward stays in view until it is collected.
  bool open, collect, done, reward;
};

TEST_F(MissionTest, RowsShowTheThreeStates) {
  const StateCase cases[] = {
      {false, false, State::OPEN, true, false, false, true},
      {true, false, State::REWARD_ON, false, true, false, true},
      {true, true, State::REWARDED, false, false, true, false},
  };
  for (const StateCase& c : cases) {
    Mission(ACHIEVEMENT_KIND::ALLY_1).isComplete = c.complete;
    Mission(ACHIEVEMENT_KIND::ALLY_1).isReward = c.rewarded;
    // The popup is never opened in this test; refreshing alone fills the rows from the flags.
    popup.Refresh();
    ListAchievement* row = Row(ACHIEVEMENT_KIND::ALLY_1);
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(rk::EnumName(c.state));
    EXPECT_EQ(row->State(), c.state);
    EXPECT_EQ(row->goOpen->ActiveSelf(), c.open);
    EXPECT_EQ(row->goRewardON->GetGameObject().ActiveSelf(), c.collect);
    EXPECT_EQ(row->goRewarded->ActiveSelf(), c.done);
    EXPECT_EQ(row->goReward->ActiveSelf(), c.reward);
  }
}

TEST_F(MissionTest, CollectingPaysTheCatalogueRewardOnceAndSaves) {
  const std::pair<ACHIEVEMENT_KIND, int> cases[] = {{ACHIEVEMENT_KIND::COIN_1000, 10},
                                                    {ACHIEVEMENT_KIND::LEVEL_100, 20},
                                                    {ACHIEVEMENT_KIND::BUILD_BUY_5, 30}};
  // Set before opening, so that the rows are drawn with their collect buttons.
  for (const auto& [kind, reward] : cases) Mission(kind).isComplete = true;
  Open();
  int completions = 0;
  rusket::EventManager::AddListener(ListAchievement::EVENT::REWARD_COMPLETE, &scene, [&] { ++completions; });
  for (const auto& [kind, reward] : cases) {
    SCOPED_TRACE(rk::EnumName(kind));
    // Starting from zero each time makes the total equal to this mission's own reward.
    rubies = 0;
    // With the store wiped, finding the key again proves that this very click saved.
    engine.Prefs().DeleteAll();
    const std::string button = RowPath(kind) + "/goRewardON";
    Click(button);
    EXPECT_EQ(rubies, reward);
    EXPECT_TRUE(Mission(kind).isReward);
    EXPECT_EQ(Row(kind)->State(), State::REWARDED);
    EXPECT_TRUE(engine.Prefs().HasKey("USER_DATA"));
    // The collect button is gone, and a second click through the row pays nothing either.
    EXPECT_FALSE(Row(kind)->goRewardON->GetGameObject().ActiveInHierarchy());
    // Calls the handler directly, past the hidden button, so the row itself has to refuse the
    // second payment.
    Row(kind)->ClickReward(nullptr);
    EXPECT_EQ(rubies, reward);
  }
  // Six attempts, two for each mission, give three events.
  EXPECT_EQ(completions, 3);
}

TEST_F(MissionTest, AnOpenMissionCannotBeCollected) {
  Open();
  // The mission isn't complete, so the handler has to leave both the rubies and the flag
  // untouched.
  Row(ACHIEVEMENT_KIND::COMBO_100)->ClickReward(nullptr);
  EXPECT_EQ(rubies, 0);
  EXPECT_FALSE(Mission(ACHIEVEMENT_KIND::COMBO_100).isReward);
}

TEST_F(MissionTest, CollectedMissionsMoveToTheEndWhenThePopupOpensAgain) {
  Mission(ACHIEVEMENT_KIND::COIN_1000).isComplete = true;
  Open();
  ASSERT_EQ(popup.itemList.size(), 20u);
  // The number in the middle is 0 while a mission isn't collected and 1 afterwards. In text order
  // "mission_1_000" therefore comes after every name that starts with "mission_0_".
  EXPECT_EQ(Row(ACHIEVEMENT_KIND::LEVEL_10)->GetGameObject().Name(), "mission_0_003");
  rk::GameObject& grid = popup.grid->GetGameObject();
  EXPECT_EQ(&grid.Child(0), &Row(ACHIEVEMENT_KIND::COIN_1000)->GetGameObject());

  Click(RowPath(ACHIEVEMENT_KIND::COIN_1000) + "/goRewardON");
  EXPECT_EQ(&grid.Child(0), &Row(ACHIEVEMENT_KIND::COIN_1000)->GetGameObject());  // not while open

  Click("//PopupAchievement/btn_close");
  EXPECT_FALSE(popup.isActive());
  Open();
  EXPECT_EQ(popup.itemList.size(), 20u);  // rows are reused
  EXPECT_EQ(Row(ACHIEVEMENT_KIND::COIN_1000)->GetGameObject().Name(), "mission_1_000");
  // Index 19 is the last of the 20 rows.
  EXPECT_EQ(&grid.Child(19), &Row(ACHIEVEMENT_KIND::COIN_1000)->GetGameObject());
}

TEST(MissionCatalogueTest, RewardsAndTextKeys) {
  // The popup lists 20 missions, and a kind numbered 20 is outside them: it earns nothing instead
  // of failing.
  EXPECT_EQ(rusket::Achievement::RewardCount(static_cast<ACHIEVEMENT_KIND>(20)), 0);
  rusket::Achievement a;
  a.Id = "4";
  // The id is appended to a fixed prefix. The result is a key for the text table, not the
  // translated name.
  EXPECT_EQ(a.GetName(), "Achievement_Name4");
  EXPECT_EQ(a.GetDescription(), "Achievement_Detail4");
}

}  // namespace platformtest
