/*
 * Drives the local video, banner and interstitial ads frame by frame and reads the outcome from a
 * callback, from static banner values or from whether an ad overlay stands in the scene. The video
 * service needs one frame before it can play, while banner calls take effect at once. An
 * interstitial takes two calls, the first to load and the second to show it. The last tests cover
 * services added twice and a screen whose builder was never installed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "PlatformFixture.h"
#include "platform/AdOverlay.h"
#include "platform/LarkCommon.h"
#include "platform/Lark_BannerAds.h"
#include "platform/Lark_Platform.h"
#include "platform/Lark_VideoAds.h"
#include "platform/LocalAds.h"
#include "scenes/PlatformServices.h"
#include "support/EngineTest.h"

namespace platformtest {

using rusket::Lark_BannerAds;
using rusket::Lark_VideoAds;
using rusket::LarkDefines;

class VideoTest : public PlatformTest {
 protected:
  Lark_VideoAds& video = scene.AddChild("Lark_VideoAds").AddComponent<Lark_VideoAds>();
  rusket::LarkCommon& common = scene.AddChild("LarkCommon").AddComponent<rusket::LarkCommon>();
  // Empty until the callback has run, which keeps "not answered yet" apart from an answer of
  // false.
  std::optional<bool> result;

  // The frame after the request brings the overlay up, so that its close button can be clicked.
  void Play() {
    common.PlayVideo([this](bool ok) { result = ok; });
    Step();
  }
};

TEST_F(VideoTest, OnlyAVideoThatRanToItsEndPays) {
  Step();  // the service initialises and loads on the first frame
  ASSERT_TRUE(Lark_VideoAds::IsAvail());
  const float length = dynamic_cast<rusket::LocalVideoAds&>(*video.Service()).videoSeconds;
  struct Case {
    float watched;
    bool paid;
  };
  // The first case closes the overlay as soon as it is up; the other two lie just before and just
  // after the end of the video.
  for (const Case c : {Case{0.f, false}, Case{length - 0.5f, false}, Case{length + 0.1f, true}}) {
    SCOPED_TRACE(c.watched);
    result.reset();
    Play();
    Seconds(c.watched);
    EXPECT_FALSE(result.has_value());  // nothing is decided before the overlay closes
    Click("//AdOverlay/btn_close");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.paid);
  }
}

TEST_F(VideoTest, WithoutAnInitialisedServiceTheAnswerIsFalseAtOnce) {
  // Before the first frame the service has not started.
  common.PlayVideo([this](bool ok) { result = ok; });
  ASSERT_TRUE(result.has_value());
  EXPECT_FALSE(*result);
  // The refusal comes without an overlay, so the player has nothing to close.
  EXPECT_EQ(engine.Find(rusket::AdOverlay::kName), nullptr);
}

class BannerTest : public PlatformTest {
 protected:
  Lark_BannerAds& ads = scene.AddChild("Lark_BannerAds").AddComponent<Lark_BannerAds>();
};

// isNoAds1 alone stops the interstitials and leaves the banner; isNoAds stops both. The three
// cases run on one service, so each also checks the change from the state before.
TEST_F(BannerTest, NoAdsFlagsDecideBannerRoomAndInterstitials) {
  struct Case {
    bool noAds, noAds1;
    bool bannerShown, interstitials;
  };
  const Case cases[] = {{false, false, true, true}, {false, true, true, false}, {true, true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.noAds << c.noAds1);
    user.isNoAds = c.noAds;
    user.isNoAds1 = c.noAds1;
    if (c.noAds)
      ads.RemoveBanner();
    else
      ads.RefreshBanner();
    Step();
    EXPECT_EQ(LarkDefines::banner_height > 0, c.bannerShown);
    // A height above zero could still be the room kept while loading, so the two are told apart.
    if (c.bannerShown) {
      EXPECT_NE(LarkDefines::banner_height, Lark_BannerAds::kLoadingHeight);
    }
    // With either flag set, both calls must leave the scene without an overlay.
    ads.ShowInterstisialsBanner();  // loads
    ads.ShowInterstisialsBanner();  // shows
    Step();
    EXPECT_EQ(engine.Find(rusket::AdOverlay::kName) != nullptr, c.interstitials);
    // Closed here, with a frame to remove it, or the next case would find this overlay and take it
    // for its own.
    if (rk::GameObject* o = engine.Find(rusket::AdOverlay::kName))
      o->GetComponent<rusket::AdOverlay>()->Close();
    Step();
  }
}

// Three states in turn: room kept with the loading flag set, the real height with the flag
// cleared, and no room at all with the flag cleared.
TEST_F(BannerTest, RoomIsKeptForABannerStillLoading) {
  Step();
  EXPECT_EQ(LarkDefines::banner_height, Lark_BannerAds::kLoadingHeight);  // no banner asked for yet
  EXPECT_TRUE(LarkDefines::banner_loading);
  ads.RefreshBanner();
  EXPECT_NE(LarkDefines::banner_height, Lark_BannerAds::kLoadingHeight) << "at once, not a frame later";
  EXPECT_FALSE(LarkDefines::banner_loading) << "the banner is up";
  user.isNoAds = true;
  ads.RemoveBanner();
  EXPECT_EQ(LarkDefines::banner_height, 0);
  EXPECT_FALSE(LarkDefines::banner_loading) << "no room, nothing to wait for";
}

TEST_F(BannerTest, AnInterstitialClosesOnlyAfterItsCountdownAndTheNextOneLoads) {
  ads.ShowInterstisialsBanner();
  EXPECT_TRUE(ads.is_interstitial_ready);
  ads.ShowInterstisialsBanner();
  Step();
  // The button is in the tree from the start but inactive, so it is looked up first and only its
  // state is checked.
  rk::GameObject* close = engine.Find("AdOverlay/btn_close");
  ASSERT_NE(close, nullptr);
  EXPECT_FALSE(close->ActiveSelf());
  Seconds(rusket::LocalBannerAds::kInterstitialSeconds + 0.1f);
  Click("//AdOverlay/btn_close");
  Step();
  EXPECT_EQ(engine.Find(rusket::AdOverlay::kName), nullptr);
  // No further call was made after the close, so the next interstitial was loaded by the closing
  // itself.
  EXPECT_TRUE(ads.is_interstitial_ready);
}

}  // namespace platformtest

namespace platformtest {

TEST_F(PlatformTest, TheServicesOfOneRunAreOneEach) {
  rusket::AddPlatformServices(scene);
  rusket::AddPlatformServices(scene);  // a second manager's copies stand down
  // The surplus copies get a frame to go before the remaining ones are looked at.
  Step();
  EXPECT_EQ(rusket::Lark_BannerAds::Instance()->GetGameObject().Parent(), &scene);
  EXPECT_EQ(&rusket::LarkCommon::Instance()->GetGameObject(), &scene.Child(0));
  EXPECT_TRUE(rusket::Lark_VideoAds::IsAvail());
  ASSERT_NE(rusket::Lark_Platform::Instance(), nullptr);
  rusket::Lark_Platform::Instance()->Login();
  EXPECT_TRUE(rusket::Lark_Platform::Instance()->IsLogin());
}

}  // namespace platformtest

namespace platformtest {

// A stand-in screen opened before the scenes installed its tree is a wiring fault: it says so
// instead of showing an empty, unclosable overlay.
class UninstalledScreensTest : public rktest::EngineTest {};

TEST_F(UninstalledScreensTest, OpeningAScreenWithoutItsBuilderNamesIt) {
  try {
    rusket::AdOverlay::Open(engine, rusket::AdOverlay::Kind::Interstitial, 1.f, nullptr);
    // Reached only if nothing was thrown. An exception of another type passes the handler below
    // and fails the test too.
    FAIL() << "an ad overlay opened without its builder";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("ad overlay"), std::string::npos) << e.what();
  }
}

}  // namespace platformtest
