// The intro and the video offer as the game scene builds them, driven frame by frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "events/EventController.h"
#include "options/PopupIntro.h"
#include "options/PopupVideo.h"
#include "platform/LarkCommon.h"
#include "platform/Lark_VideoAds.h"
#include "platform/LocalAds.h"
#include "platform/PlatformFixture.h"
#include "play/TargetController.h"
#include "scenes/PlatformServices.h"
#include "scenes/SidePopups.h"
#include "shell/GameManager.h"
#include "shell/TopUI.h"
#include "ui/PopupList.h"

namespace {

using rusket::EventController;
using rusket::EventManager;
using rusket::PopupIntro;
using rusket::PopupVideo;

// Ground shared by both popups: a list to open them in, the words they show and a known event
// state. The platform fixture below it brings the scene, the backend and the stepping helpers.
class SidePopupTest : public platformtest::PlatformTest {
 protected:
  rusket::PopupList list;

  SidePopupTest() {
    // Five short known lines, so that the intro's label can be compared with its whole text.
    rk::Localization::Shared().Merge(
        "Key,English\nGame_Intro_Text1,One\nGame_Intro_Text2,Two\nGame_Intro_Text3,Three\n"
        "Game_Intro_Text4,Four\nGame_Intro_Text5,Five\n");
    // The status is static and outlives a test, so it is set here and again in the destructor. A
    // test that ended with the offer still open would otherwise hand EVENT to the next one.
    EventController::status = EventController::STATUS::NORMAL;
  }
  ~SidePopupTest() override { EventController::status = EventController::STATUS::NORMAL; }

  static float Now() { return static_cast<float>(rk::Time::GameTime()); }
};

// ---- the intro

class IntroTest : public SidePopupTest {
 protected:
  // Built under the scene before the constructor body runs. The listeners are added only there,
  // once the log and the map they write to exist.
  PopupIntro& intro = rusket::BuildPopupIntro(scene, 100);
  std::vector<std::string> log;  // what the intro raised, in order
  // Game time at which each note first came; emplace keeps the first entry, so a repeat does not
  // move it.
  std::map<std::string, float> at;

  IntroTest() {
    EventManager::AddListener(rusket::TargetController::EVENT::BELT_SHOW, &scene,
                              [this](bool show) { Note(show ? "belt shown" : "belt hidden"); });
    EventManager::AddListener(rusket::GameManager::EVENT::GAME_START, &scene, [this] { Note("game start"); });
  }
  void Note(const std::string& what) {
    log.push_back(what);
    at.emplace(what, Now());
  }
  glm::vec3 FieldAt() const { return intro.field->Position(); }
  glm::vec3 PosAt() const { return intro.pos->Position(); }
};

// The timeline, counted from opening: the belt is hidden at 3.6 s, the field has arrived half a
// second later at 4.1 s, and the game starts at 6.8 s. The waits of 3.4, 1.0 and 2.6 s stop at
// 3.4, 4.4 and 7.0 s, between those points.
TEST_F(IntroTest, TellsTheStoryThenMovesTheFieldInAndStartsTheGameOnce) {
  const float start = Now();
  list.Open(intro);
  EXPECT_TRUE(intro.isActive());
  EXPECT_TRUE(intro.isLock);
  EXPECT_EQ(intro.lb_intro->Text(), "One\nTwo\nThree\nFour\nFive");
  const glm::vec3 waiting = FieldAt();
  EXPECT_GT(waiting.y, 640.f) << "the field waits above the screen";

  Seconds(3.4f);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(FieldAt(), waiting);

  Seconds(1.0f);  // "Move" and the half-second slide are over
  ASSERT_EQ(log, (std::vector<std::string>{"belt hidden"}));
  // The tolerance leaves room for one frame of 1/60 s, about 0.017 s.
  EXPECT_NEAR(at["belt hidden"] - start, 3.6f, 0.02f);
  EXPECT_NEAR(FieldAt().x, PosAt().x, 0.01f);
  EXPECT_NEAR(FieldAt().y, PosAt().y, 0.01f);
  EXPECT_TRUE(intro.isActive());

  Seconds(2.6f);
  EXPECT_EQ(log, (std::vector<std::string>{"belt hidden", "belt shown", "game start"}));
  EXPECT_NEAR(at["game start"] - start, 6.8f, 0.02f);
  EXPECT_FALSE(intro.isLock);
  EXPECT_FALSE(intro.isActive());
  EXPECT_TRUE(list.Empty());

  Seconds(2.f);  // nothing more once it is over
  EXPECT_EQ(log.size(), 3u);
}

TEST_F(IntroTest, TheFieldMovesToWhereverThePosMarkerStands) {
  // Moved before the intro opens, so a target fixed in the clip or in the code would miss it.
  intro.pos->SetLocalPosition({40.f, -100.f, 0.f});
  list.Open(intro);
  Seconds(4.3f);
  EXPECT_NEAR(FieldAt().x, PosAt().x, 0.01f);
  EXPECT_NEAR(FieldAt().y, PosAt().y, 0.01f);
}

TEST_F(IntroTest, NeitherTheBackKeyNorACloseRequestEndsItWhileItRuns) {
  list.Open(intro);
  // The waits add up to 0.5 s and 4.0 s, on either side of the move at 3.6 s. After the last wait
  // of 3 s the clock stands at 7.0 s, past the start of the game, so the refused closes must not
  // have delayed the story.
  for (const float wait : {0.5f, 3.5f}) {  // before and after "Move"
    Seconds(wait);
    // A refused close returns false and changes nothing: the popup stays active and listed, and
    // the back key stays claimed.
    EXPECT_FALSE(list.Close()) << "the back key closes the list's last popup";
    intro.ClosePopup();
    EXPECT_TRUE(intro.isActive());
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_TRUE(rusket::Defines::backspacePopup);
  }
  Seconds(3.f);
  EXPECT_TRUE(list.Empty());
  EXPECT_EQ(log, (std::vector<std::string>{"belt hidden", "belt shown", "game start"}));
}

TEST_F(IntroTest, ShownAgainItStartsOverWithTheFieldBackOutOfSight) {
  // Read before the first run, because afterwards the field stands at the marker.
  const glm::vec3 waiting = FieldAt();
  list.Open(intro);
  Seconds(7.f);
  ASSERT_FALSE(intro.isActive());
  // Only the log is emptied; the times in the map stay those of the first run, so this test
  // compares the order alone.
  log.clear();
  list.Open(intro);
  EXPECT_TRUE(intro.isLock);
  Step();
  EXPECT_EQ(FieldAt(), waiting);
  Seconds(7.f);
  EXPECT_EQ(log, (std::vector<std::string>{"belt hidden", "belt shown", "game start"}));
}

// The bare object has none of the children or clips that the builder adds. The three notes must
// still come in the usual order, within a single frame, or the game would never start.
TEST_F(IntroTest, WithoutItsClipItFinishesRightAwayInsteadOfLockingTheGame) {
  rusket::APopup& below = scene.AddChild("PopupBelow").AddComponent<rusket::APopup>();
  below.isLock = true;  // stays listed under the intro
  list.Open(below);
  rk::GameObject& bare = scene.AddChild("BareIntro");
  // Switched off before the component is added, so that opening the popup is what first activates
  // it.
  bare.SetActive(false);
  PopupIntro& popup = bare.AddComponent<PopupIntro>();
  list.Open(popup);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"belt hidden", "belt shown", "game start"}));
  EXPECT_FALSE(popup.isActive());
  EXPECT_EQ(list.Top(), &below) << "the intro closed itself, not the popup below it";
}

// ---- the video offer

class VideoOfferTest : public SidePopupTest {
 protected:
  // The service comes before the common object through which videos are asked for. Neither is
  // ready until the first frame has run.
  rusket::Lark_VideoAds& ads = scene.AddChild("Lark_VideoAds").AddComponent<rusket::Lark_VideoAds>();
  rusket::LarkCommon& common = scene.AddChild("LarkCommon").AddComponent<rusket::LarkCommon>();
  PopupVideo& offer = rusket::BuildPopupVideo(scene, 100);
  std::vector<int> rewards;

  VideoOfferTest() {
    // The ad overlay is built by an installed builder; opening it without one throws.
    rusket::InstallLocalScreens(engine);
    EventManager::AddListener(rusket::TopUI::EVENT::REWARD_RUBY, &scene,
                              [this](int n) { rewards.push_back(n); });
    Step();  // the video service starts on the first frame
  }
  void Open() {
    list.Open(offer);
    Step();
  }
  // Valid only after the first frame, when a service exists. The cast to a reference throws if
  // that service is not the local one, so a wrong setup ends the test at once.
  float VideoSeconds() { return dynamic_cast<rusket::LocalVideoAds&>(*ads.Service()).videoSeconds; }
};

TEST_F(VideoOfferTest, ShownItPausesEventsAndNamesTheRangeItPays) {
  Open();
  EXPECT_EQ(EventController::status, EventController::STATUS::EVENT);
  EXPECT_EQ(offer.lb_no->Text(), "No.1");
  EXPECT_EQ(offer.lb_ruby_count->Text(), "(2~7)");
}

// The four ways run one after the other on the same popup, so each also proves that the one before
// left it fit to open again.
TEST_F(VideoOfferTest, EveryWayOutResumesEventsAndOnlyAWatchedVideoPays) {
  enum class Way { CloseButton, BackKey, WatchToTheEnd, WatchAndLeaveEarly };
  struct Case {
    Way way;
    bool paid;
  };
  const Case cases[] = {{Way::CloseButton, false},
                        {Way::BackKey, false},
                        {Way::WatchToTheEnd, true},
                        {Way::WatchAndLeaveEarly, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.way));
    rewards.clear();
    Open();
    ASSERT_EQ(EventController::status, EventController::STATUS::EVENT);
    // Cleared after opening, so that the sounds checked below come from this way out alone.
    backend.NullSound().ClearEffects();
    switch (c.way) {
      case Way::CloseButton:
        Click("//PopupVideo/btn_close");
        break;
      case Way::BackKey:
        EXPECT_TRUE(list.Close());
        break;
      case Way::WatchToTheEnd:
      case Way::WatchAndLeaveEarly:
        Click("//PopupVideo/btn_show");
        EXPECT_TRUE(rewards.empty()) << "nothing before the video ends";
        // Watching goes on to 0.1 s past the end, or stops 0.5 s short of it. Both then close the
        // overlay by the same button, so the time watched alone decides the reward.
        Seconds(VideoSeconds() + (c.way == Way::WatchToTheEnd ? 0.1f : -0.5f));
        Click("//AdOverlay/btn_close");
        break;
    }
    EXPECT_FALSE(offer.isActive());
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(EventController::status, EventController::STATUS::NORMAL);
    const auto& sounds = backend.NullSound().Effects();
    // The back key presses no button, so no click sound is asked of it.
    if (c.way != Way::BackKey) {
      EXPECT_NE(std::find(sounds.begin(), sounds.end(), "Click"), sounds.end());
    }
    // Asserted, not merely expected, because the amount is read from the first element next.
    ASSERT_EQ(rewards.size(), c.paid ? 1u : 0u);
    if (c.paid) {
      EXPECT_GE(rewards[0], 2);
      EXPECT_LE(rewards[0], 7);
    }
  }
}

// If the popup added its button handlers on each showing without removing them, the third round
// would count three clicks.
TEST_F(VideoOfferTest, ItsButtonsAnswerOnceAClickHoweverOftenItIsShown) {
  for (int shown = 0; shown < 3; ++shown) {
    Open();
    backend.NullSound().ClearEffects();
    Click("//PopupVideo/btn_close");
    EXPECT_EQ(EffectCount("Click"), 1) << "shown " << shown + 1 << " times";
    EXPECT_FALSE(offer.isActive());
  }
}

TEST_F(VideoOfferTest, WithoutAVideoServiceWatchingGrantsNothing) {
  ads.GetGameObject().Destroy();
  // A frame for the destruction to finish before the offer looks for the service.
  Step();
  Open();
  Click("//PopupVideo/btn_show");
  EXPECT_FALSE(offer.isActive());
  EXPECT_TRUE(rewards.empty());
}

// The cases are the two ends of each band of a draw from 0 to 99: 0 pays 7, 1 to 4 pay 6, 5 to 14
// pay 5, 15 to 29 pay 4, 30 to 49 pay 3 and 50 to 99 pay 2. The bands hold 1, 4, 10, 15, 20 and 50
// draws, 100 in all.
TEST(VideoRewardTest, EachDrawMapsToItsRubyCount) {
  const std::pair<int, int> cases[] = {{0, 7},  {1, 6},  {4, 6},  {5, 5},  {14, 5}, {15, 4},
                                       {29, 4}, {30, 3}, {49, 3}, {50, 2}, {99, 2}};
  for (const auto& [r, rubies] : cases) EXPECT_EQ(PopupVideo::RubiesFor(r), rubies) << "r = " << r;
}

TEST(VideoRewardTest, OverManyVideosAboutHalfPayTwoAndNonePaysMoreThanSeven) {
  // The fixed seed makes the counts the same on every run.
  rk::Random random(42);
  constexpr int kDraws = 20000;
  std::map<int, int> counts;
  for (int i = 0; i < kDraws; ++i) ++counts[PopupVideo::DrawRubies(random)];
  // The map is sorted, so its ends are the smallest and largest reward drawn. They are read first
  // because the indexing below would insert a missing key.
  EXPECT_EQ(counts.begin()->first, 2);
  EXPECT_EQ(counts.rbegin()->first, 7);
  // With 20000 draws the share of twos strays by about 0.0035, so 0.02 is more than five times the
  // usual error.
  EXPECT_NEAR(counts[2] / double(kDraws), 0.50, 0.02);
  EXPECT_NEAR(counts[3] / double(kDraws), 0.20, 0.02);
  EXPECT_NEAR(counts[7] / double(kDraws), 0.01, 0.005);
}

}  // namespace
