// The back key over the platform's overlays, in the real game scene: one press closes the top
// overlay and nothing else; the message popup above them keeps its own claim.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/Defines.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/null/NullBackend.h"
#include "platform/AdOverlay.h"
#include "platform/GameServiceScreen.h"
#include "platform/LarkCommon.h"
#include "platform/Lark_BannerAds.h"
#include "platform/Lark_Platform.h"
#include "platform/Lark_VideoAds.h"
#include "platform/LocalAds.h"
#include "scenes/Scenes.h"
#include "shell/GameManager.h"
#include "state/UserData.h"
#include "support/GameEngineTest.h"
#include "ui/Lark_Scene.h"
#include "ui/LoadingUI.h"
#include "ui/NoticePopup.h"

namespace {

using rusket::AdOverlay;
using rusket::GameManager;
using rusket::GameServiceScreen;

// Runs the real scenes on the null backend, from the first scene until the game has started, and
// then feeds back presses through the input queue. Each test begins with the game running and no
// popup open.
class BackKeyTest : public ::testing::Test {
 protected:
  BackKeyTest() {
    // A returning player: the game starts at once, without the intro popup.
    rktest::StoreReturningPlayer();
    rusket::RegisterScenes(engine);
    engine.LoadScene(std::string(rusket::kFirstScene));
    // The back key is the player's once the loading cover is gone.
    for (int i = 0; i < 600 && !(Manager() && Manager()->isGameStart && !rusket::LoadingUI::isActive); ++i)
      Step();
  }

  // Frames last 1/60 s, so a time in seconds times 60 gives the count to pass here.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  // The press is only queued by the push; the frame after it reads and answers it.
  void Back() {
    backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
    Step();
  }
  // Looked up on each call, because the object does not exist until the game scene has loaded;
  // null until then. Popups() uses the result unchecked and so needs a loaded game.
  GameManager* Manager() const {
    rk::GameObject* o = engine.Find("SceneGame/GameManager");
    return o ? o->GetComponent<GameManager>() : nullptr;
  }
  // An object being destroyed can still be found by name, so it counts as gone already.
  bool Shown(const char* name) const {
    const rk::GameObject* o = engine.Find(name);
    return o && !o->IsDestroying() && o->ActiveInHierarchy();
  }
  bool NoticeShown() const { return rusket::Lark_Scene::Instance()->noticePopup->isActive(); }
  std::size_t Popups() const { return Manager()->OpenPopupList.Count(); }

  void PlayVideo() {
    rusket::LarkCommon::Instance()->PlayVideo([this](bool paid) { videoPaid = paid; });
    Step();
  }
  void ShowAchievements() {
    rusket::Lark_Platform& platform = *rusket::Lark_Platform::Instance();
    platform.Login();  // a signed-out player would only be signed in
    platform.ShowAchievementsUI();
    Step();
  }

  // Declared before the engine that uses it, so it is built first and destroyed last.
  rk::NullBackend backend;
  rk::Engine engine{backend, 3};
  // Empty while the video has not been answered; true or false once its callback has run.
  std::optional<bool> videoPaid;
};

TEST_F(BackKeyTest, OnePressClosesTheTopOverlayOnly) {
  // The wait in the constructor ends after 600 frames, ten seconds of game time, without failing.
  // A game that never started is reported here, before the manager is used.
  ASSERT_NE(Manager(), nullptr);
  ASSERT_TRUE(Manager()->isGameStart);
  struct Case {
    const char* what;
    const char* overlay;
    std::function<void()> open;
    bool missionsOpen;  // a game popup under the overlay, else the quit prompt would answer
  };
  const auto video = [this] { PlayVideo(); };
  const auto achievements = [this] { ShowAchievements(); };
  // Both overlays, each with and without a popup below. An overlay that let the press through
  // would close that popup, or bring up the quit prompt where there is none.
  const Case cases[] = {
      {"video over the game", AdOverlay::kName, video, false},
      {"video over a popup", AdOverlay::kName, video, true},
      {"achievements over the game", GameServiceScreen::kName, achievements, false},
      {"achievements over a popup", GameServiceScreen::kName, achievements, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The answer of an earlier case would otherwise pass for this one's.
    videoPaid.reset();
    if (c.missionsOpen) Manager()->OpenPopup(GameManager::POPUP_LIST::ACHIEVEMENT);
    Step();
    // Counted before the overlay opens, so the comparison after the press is with the game's own
    // popups.
    const std::size_t popups = Popups();
    ASSERT_EQ(popups > 0, c.missionsOpen);
    c.open();
    ASSERT_TRUE(Shown(c.overlay));

    Back();
    EXPECT_FALSE(Shown(c.overlay));
    EXPECT_EQ(Popups(), popups) << "the popup below stays";
    EXPECT_FALSE(NoticeShown()) << "no quit prompt";
    if (std::string(c.overlay) == AdOverlay::kName) {
      // An empty optional does not equal false, so this also proves that the callback has run.
      EXPECT_EQ(videoPaid, false) << "an early close is a skip";
    }

    // The next press goes on down: the popup closes, or the quit prompt opens.
    Back();
    EXPECT_EQ(Popups(), c.missionsOpen ? popups - 1 : 0);
    EXPECT_EQ(NoticeShown(), !c.missionsOpen);
    // Leaves neither prompt nor popup behind, so that the next case starts from the plain game.
    if (NoticeShown()) Back();  // No: stay
    ASSERT_FALSE(NoticeShown());
    ASSERT_EQ(Popups(), 0u);
  }
}

TEST_F(BackKeyTest, AVideoClosedByBackAfterItsCountdownPays) {
  PlayVideo();
  const float length =
      dynamic_cast<rusket::LocalVideoAds&>(*rusket::Lark_VideoAds::Instance()->Service()).videoSeconds;
  // The cast drops a part of a frame; the extra 0.2 s, twelve frames, more than makes up for it.
  Step(static_cast<int>((length + 0.2f) * 60.f));
  // Reaching the end pays nothing by itself: the answer comes when the overlay closes.
  ASSERT_FALSE(videoPaid.has_value());
  Back();
  EXPECT_EQ(videoPaid, true);
  EXPECT_FALSE(Shown(AdOverlay::kName));
}

TEST_F(BackKeyTest, AnInterstitialTakesThePressButClosesOnlyAfterItsCountdown) {
  // Either flag would keep the interstitial from showing, so both are cleared whatever the stored
  // player had.
  rusket::UserData::Instance().isNoAds = false;
  rusket::UserData::Instance().isNoAds1 = false;
  rusket::Lark_BannerAds& ads = *rusket::Lark_BannerAds::Instance();
  ads.ShowInterstisialsBanner();  // loads
  ads.ShowInterstisialsBanner();  // shows
  Step();
  ASSERT_TRUE(Shown(AdOverlay::kName));
  // Too early to close, the press must still be used up here. Passed on, it would open the quit
  // prompt over the ad.
  Back();
  EXPECT_TRUE(Shown(AdOverlay::kName)) << "no close button yet";
  EXPECT_FALSE(NoticeShown()) << "and the press went nowhere else";
  Step(static_cast<int>((rusket::LocalBannerAds::kInterstitialSeconds + 0.2f) * 60.f));
  Back();
  EXPECT_FALSE(Shown(AdOverlay::kName));
  EXPECT_FALSE(NoticeShown());
}

// The message opens while the video plays, so two things could take the press. The first press
// must go to the message and leave the ad standing, and the second to the ad.
TEST_F(BackKeyTest, TheMessagePopupAboveAnOverlayAnswersFirst) {
  PlayVideo();
  rusket::Defines::Popup(rusket::NoticeType::Confirm, "Hello");
  Step();
  ASSERT_TRUE(NoticeShown());
  Back();
  EXPECT_FALSE(NoticeShown());
  EXPECT_TRUE(Shown(AdOverlay::kName));
  Back();
  EXPECT_FALSE(Shown(AdOverlay::kName));
  EXPECT_FALSE(NoticeShown());
}

TEST_F(BackKeyTest, StackedOverlaysCloseFromTheTop) {
  PlayVideo();
  ShowAchievements();  // the service screen sits above the ad
  Back();
  EXPECT_FALSE(Shown(GameServiceScreen::kName));
  EXPECT_TRUE(Shown(AdOverlay::kName));
  // The video below must not notice a press meant for the screen above it: still no answer,
  // neither paid nor skipped.
  EXPECT_FALSE(videoPaid.has_value());
  Back();
  EXPECT_FALSE(Shown(AdOverlay::kName));
  EXPECT_EQ(videoPaid, false);
  EXPECT_FALSE(NoticeShown());
}

}  // namespace
