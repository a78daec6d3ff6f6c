// The characters on the stage: who falls ill or asleep, the clocks that stop while the game is
// not ready, the away state, and the looks a restart brings back from the record.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "AllyFixture.h"
#include "allies/CharAlly.h"
#include "allies/CharController.h"
#include "allies/TalkBox.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Transform2D.h"
#include "keys/CharControllerKeys.h"
#include "keys/GameCoinKeys.h"
#include "keys/GameManagerKeys.h"
#include "shell/BotUI.h"
#include "ui/EffectObject.h"

namespace alliestest {
namespace {

using rusket::CharController;
using STATE = ListItemAlly::BUTTON_STATE;

// Adds lookups for the characters on the stage. They search the running scene on each call, so
// they can be used only after Start has built it.
class CharControllerTest : public AllyListTest {
 protected:
  CharController& Chars() { return *engine.Find("//CharController")->GetComponent<CharController>(); }
  rusket::CharAlly& Char(int id) { return *Chars().Char(id); }
  ~CharControllerTest() override {
    // The status is static and outlives the scene, so it is put back for the tests that follow.
    rusket::FeverControllerKeys::status = rusket::FeverControllerKeys::STATUS::NORMAL;
  }
};

// Illness is asked for through the event and sleep by a direct call; with nobody hired, both must
// find no candidate.
TEST_F(CharControllerTest, WithNoAllyHiredNoOneFallsIllOrAsleep) {
  Start(0);
  EventManager::Broadcast(CharController::EVENT::POISON_RANDOM);
  Chars().RandomSleep();
  for (const auto& a : user.allyList) {
    EXPECT_FALSE(a->isPoison) << a->ID;
    EXPECT_FALSE(a->isSleep) << a->ID;
  }
  // Character 0 has no ally record and is on the stage from the start, while ally 1 stays hidden
  // until it is hired.
  EXPECT_TRUE(Char(0).Shown()) << "the hero";
  EXPECT_FALSE(Char(1).Shown());
}

// With one ally hired the random choice has a single candidate, so the outcome is certain.
TEST_F(CharControllerTest, APoisonMakesTheOnlyHealthyAllyIllForAMinutePerLevel) {
  Start(0, 0, 2, AtLevel(12));
  EventManager::Broadcast(CharController::EVENT::POISON_RANDOM);
  EXPECT_TRUE(AllyRecord(2).isPoison);
  // 12 levels at 60 seconds each. No frame has passed since the broadcast, so the value is exact.
  EXPECT_EQ(AllyRecord(2).poisonTime, 720.f);
  EXPECT_EQ(Row(2).State(), STATE::POISON) << "the row hears of it";
  EXPECT_TRUE(Char(2).effectPoison);
  EXPECT_EQ(EffectCount("DarkMagic_02"), 1);
  // Reading the player's data back from storage would lose a flag that was held only in memory.
  user.Load();
  EXPECT_TRUE(AllyRecord(2).isPoison) << "saved";
}

// The ally is the only one hired, so each random pick either takes it or finds nobody.
TEST_F(CharControllerTest, AnAllyAwayCanFallIllButNotAsleep) {
  const auto away = [](Ally& a) {
    AtLevel(3)(a);
    a.isSpace = true;
  };
  Start(0, 0, 1, away);
  EXPECT_FALSE(Char(1).Shown());
  Chars().RandomSleep();
  EXPECT_FALSE(AllyRecord(1).isSleep);
  Chars().RandomPoison();
  EXPECT_TRUE(AllyRecord(1).isPoison);
  EXPECT_FALSE(Char(1).Shown()) << "still away";
}

TEST_F(CharControllerTest, TheSleepClockStandsStillWhileTheGameIsNotReady) {
  Start(0, 0, 1, AtLevel(3));
  // Half a second is left on the clock. The two seconds in battle would use that up four times
  // over, so a clock that ran would be caught.
  Chars().coolTimeSleep = 0.5f;
  rusket::GameManagerKeys::status = rusket::GameManagerKeys::STATUS::BATTLE;
  Seconds(2);
  EXPECT_FALSE(AllyRecord(1).isSleep);
  EXPECT_FLOAT_EQ(Chars().coolTimeSleep, 0.5f);
  // From here the remaining half second counts down, and the following second is enough to pass
  // it.
  rusket::GameManagerKeys::status = rusket::GameManagerKeys::STATUS::NORMAL;
  Seconds(1);
  EXPECT_TRUE(AllyRecord(1).isSleep);
  EXPECT_EQ(Row(1).State(), STATE::SLEEP);
  EXPECT_TRUE(Char(1).effectSleep);
  // The clock starts again at a new wait once the ally is asleep, and only about half a second of
  // it has run by now.
  EXPECT_GE(Chars().coolTimeSleep, 1799.f);
}

// Follows ally 4 from the stage to the away state and back, checking the character, the record and
// the row at each turn.
TEST_F(CharControllerTest, CarriedOffAnAllyHidesAndComesBackWhenBoughtBack) {
  Start(1000, 0, 4, AtLevel(2));
  EXPECT_TRUE(Char(4).Shown());
  // What a visitor does when it leaves with an ally.
  EventManager::Broadcast(CharController::EVENT::SPACE, 4, true);
  // The character controller and the list each have a SPACE event of their own; both are sent
  // before the character, record and row are checked.
  EventManager::Broadcast(rusket::AllyListController::EVENT::SPACE, 4, true);
  EXPECT_FALSE(Char(4).Shown());
  EXPECT_TRUE(AllyRecord(4).isSpace);
  EXPECT_EQ(Row(4).State(), STATE::SPACE);
  Row(4).ClickLevelup();
  EXPECT_FALSE(AllyRecord(4).isSpace);
  EXPECT_TRUE(Char(4).Shown());
  // isPlay becomes true only at the end of the entrance, so this waits for it to play out.
  Seconds(1.5f);
  EXPECT_TRUE(Char(4).isPlay) << "the entrance finished";
}

// Switching tabs makes the character inactive in the middle of its entrance. It must not be left
// half entered when the stage returns.
TEST_F(CharControllerTest, AnEntranceCutShortByTheHomeTabFinishesOnceTheStageIsBack) {
  Start(1000, 0, 4, AtLevel(2));
  EventManager::Broadcast(CharController::EVENT::SPACE, 4, true);
  EventManager::Broadcast(rusket::AllyListController::EVENT::SPACE, 4, true);
  Row(4).ClickLevelup();  // bought back: the entrance plays
  // Only a fifth of a second in, well before the entrance is over.
  Seconds(0.2f);
  const rusket::CharAlly& ally = Char(4);
  auto& bar = *engine.Find("//BotUI")->GetComponent<rusket::BotUI>();
  bar.ClickToggle(rusket::BotUI::TAB_LIST::BUILD);
  ASSERT_FALSE(ally.GetGameObject().ActiveInHierarchy()) << "the stage is out of sight";
  // Longer than the entrance needs, but it passes while the character is inactive.
  Seconds(3.f);
  bar.ClickToggle(rusket::BotUI::TAB_LIST::ALLY);
  Seconds(1.5f);
  EXPECT_TRUE(ally.isPlay) << "the entrance finished";
}

// Three allies carry one saved state each, and the looks are checked right after loading, with no
// event sent by the test.
TEST_F(CharControllerTest, ARestartBringsBackTheSavedLooks) {
  Start(0, 0,
        {{1,
          [](Ally& a) {
            AtLevel(3)(a);
            a.isSleep = true;
          }},
         {2,
          [](Ally& a) {
            AtLevel(3)(a);
            a.isSpace = true;
          }},
         {3, [](Ally& a) {
            AtLevel(3)(a);
            a.isPoison = true;
            // Long enough not to run out in the two frames that Start steps.
            a.poisonTime = 100;
          }}});
  EXPECT_TRUE(Char(1).Shown());
  EXPECT_TRUE(Char(1).effectSleep);
  EXPECT_FALSE(Char(2).Shown());
  EXPECT_TRUE(Char(3).effectPoison);
  // White leaves a sprite's own colours as they are, so a different value means that it is tinted.
  EXPECT_NE(Char(3).spr_char->Color(), (glm::vec4{1.f, 1.f, 1.f, 1.f})) << "tinted";
}

// Thirty coins are exactly the price of ally 1. The character and the effect appear at once; the
// line is checked only after a wait.
TEST_F(CharControllerTest, AHireBringsTheAllyOnWithItsHireLine) {
  Start(30);
  EXPECT_FALSE(Char(1).Shown());
  Row(1).ClickLevelup();
  EXPECT_TRUE(Char(1).Shown());
  EXPECT_EQ(EffectCount("Hire"), 1);
  Seconds(1.2f);
  EXPECT_TRUE(Char(1).talkBox->isPlay);
  EXPECT_EQ(Char(1).talkBox->lb_talk->PlainText(), "Nice to meet you, boss! I'll count every coin.");
}

TEST_F(CharControllerTest, APayoutShowsItsCoinOnlyWhileTheStageIsShown) {
  struct Case {
    rusket::GameManagerKeys::MENU_LIST menu;
    int coins;
  };
  Start(0, 0, 1, AtLevel(1));
  // Counts the coins asked for, not the balance: the event under test is the one that makes a coin
  // fly.
  int flying = 0;
  EventManager::AddListener(rusket::GameCoinKeys::EVENT::MAKE_COIN, &scene,
                            [&flying](glm::vec3, int, rusket::GameCoinKeys::KIND) { ++flying; });
  for (const Case c : {Case{rusket::GameManagerKeys::MENU_LIST::STAGE, 1},
                       Case{rusket::GameManagerKeys::MENU_LIST::MYHOME, 0}}) {
    // The menu is set directly, without switching tabs, so it is the only thing that differs
    // between the two cases.
    rusket::GameManagerKeys::MENU = c.menu;
    flying = 0;
    EventManager::Broadcast(CharController::EVENT::GET_COIN, 1);
    EXPECT_EQ(flying, c.coins) << rk::EnumName(c.menu);
  }
}

TEST_F(CharControllerTest, BubblesOfAlliesSpeakingAtOnceNeverOverlapAndStayOnScreen) {
  // Every ill ally says so when the scene loads: eight lines at once, shoulder to shoulder.
  const auto ill = [](Ally& a) {
    AtLevel(3)(a);
    a.isPoison = true;
    // The illness lasts far longer than the 25 seconds watched below, so nobody recovers on the
    // way.
    a.poisonTime = 1000;
  };
  Start(0, 0, {{1, ill}, {2, ill}, {3, ill}, {4, ill}, {5, ill}, {6, ill}, {7, ill}, {8, ill}});
  Chars().coolTimeTalk = 1.f;  // a random line joins in
  std::set<int> spoke;
  // 25 seconds at 60 frames each. The bubbles are checked in every frame, since an overlap might
  // last for only a few.
  for (int frame = 0; frame < 25 * 60; ++frame) {
    // The bubbles already seen in this frame. Each new one is compared with those before it, so
    // every pair is tested once.
    std::vector<std::pair<int, rk::Rect>> up;
    for (int id = 0; id < 9; ++id) {
      const rusket::TalkBox& box = *Char(id).talkBox;
      if (!box.Showing()) continue;
      const rk::Rect r = box.bubble->WorldRect();
      // The limits are half the stage's width of 720 units on either side of the centre.
      EXPECT_GE(r.min.x, -360.f) << id;
      EXPECT_LE(r.max.x, 360.f) << id;
      // Two rectangles overlap when they do so on both axes. The comparisons are strict, so
      // bubbles that just touch are allowed.
      for (const auto& [other, o] : up)
        ASSERT_FALSE(r.min.x < o.max.x && o.min.x < r.max.x && r.min.y < o.max.y && o.min.y < r.max.y)
            << "ally " << id << " over ally " << other << " at frame " << frame;
      up.emplace_back(id, r);
      spoke.insert(id);
    }
    Step();
  }
  // A set counts each speaker once, so four different characters must have been heard, not one
  // speaking four times.
  EXPECT_GE(spoke.size(), 4u) << "lines wait their turn rather than all being dropped";
}

}  // namespace
}  // namespace alliestest
