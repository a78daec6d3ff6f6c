// The album and its news pages in the real game scene: a new page stops the game until the paper
// has flown into the album, pages wait their turn, the share reward is paid once per page.

#include <gtest/gtest.h>

#include <string>

#include "collections/PopupAlbum.h"
#include "collections/PopupAlbumNews.h"
#include "core/Defines.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "events/EventController.h"
#include "shell/GameManager.h"
#include "shell/TopUI.h"
#include "support/GameSceneTest.h"

namespace {

using rusket::AlbumBase;
using rusket::EventManager;
using rusket::GameManager;
using KIND = AlbumBase::KIND;

class AlbumSceneTest : public rktest::GameSceneTest {
 protected:
  AlbumSceneTest() { Play({}); }

  rusket::PopupAlbumNews& News() {
    return *scene.Find("Popups/PopupAlbumNews")->GetComponent<rusket::PopupAlbumNews>();
  }
  rusket::PopupAlbum& Album() { return *scene.Find("Popups/PopupAlbum")->GetComponent<rusket::PopupAlbum>(); }
  void Collect(KIND kind) {
    EventManager::Broadcast(GameManager::EVENT::ALBUM_NEW_GET, kind);
    Step();
  }
  /// Closes the news on screen and lets the paper fly into the album.
  void CloseNews() {
    Click("//PopupAlbumNews/paper/btn_close");
    Seconds(1.f);
  }
  int ShownPageID() { return News().baseData ? News().baseData->ID : 0; }
  bool Held(KIND kind) {
    for (const auto& a : user.albumList)
      if (a->ID == static_cast<int>(kind)) return true;
    return false;
  }
  bool AlbumMark() {
    return scene.Find("TopUI")->GetComponent<rusket::TopUI>()->icon_albumtNotice->ActiveSelf();
  }
};

TEST_F(AlbumSceneTest, ANewPageStopsTheGameUntilThePaperIsInTheAlbum) {
  Collect(KIND::COMBO100);
  ASSERT_TRUE(News().isActive());
  EXPECT_TRUE(News().isEvent);
  EXPECT_EQ(ShownPageID(), 20);
  EXPECT_EQ(rusket::Defines::gameTime, 0.f);
  EXPECT_EQ(rusket::EventController::status, rusket::EventController::STATUS::EVENT);
  EXPECT_EQ(engine.Find("//PopupAlbumNews/paper/combo/comboValue")->GetComponent<rk::Label>()->Text(), "100");
  // Locked: the back key leaves it on screen.
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
  Step(2);
  EXPECT_TRUE(News().isActive());
  EXPECT_FALSE(AlbumMark());

  Click("//PopupAlbumNews/paper/btn_close");
  EXPECT_FALSE(rk::UISystem::Of(engine).TouchEnabled());  // while the paper flies
  EXPECT_EQ(rusket::Defines::gameTime, 0.f);
  Seconds(1.f);
  EXPECT_FALSE(News().isActive());
  EXPECT_EQ(rusket::Defines::gameTime, 1.f);
  EXPECT_EQ(rusket::EventController::status, rusket::EventController::STATUS::NORMAL);
  EXPECT_TRUE(rk::UISystem::Of(engine).TouchEnabled());
  EXPECT_TRUE(AlbumMark());
  // Collected and stored at once; collecting it again shows nothing.
  EXPECT_NE(Stored().find("\"ID\":20"), std::string::npos);
  Collect(KIND::COMBO100);
  EXPECT_FALSE(News().isActive());
  EXPECT_EQ(user.albumList.size(), 1u);
}

TEST_F(AlbumSceneTest, APageCollectedDuringAnothersNewsWaitsItsTurn) {
  Collect(KIND::THIEF);
  Collect(KIND::RICH);
  Collect(KIND::THIEF);  // already held: no third paper
  EXPECT_EQ(ShownPageID(), 18);
  EXPECT_TRUE(Held(KIND::RICH));
  CloseNews();
  ASSERT_TRUE(News().isActive());
  EXPECT_EQ(ShownPageID(), 17);
  EXPECT_TRUE(News().isEvent);
  EXPECT_EQ(rusket::Defines::gameTime, 0.f);
  CloseNews();
  EXPECT_FALSE(News().isActive());
  EXPECT_EQ(rusket::Defines::gameTime, 1.f);
}

TEST_F(AlbumSceneTest, TheThirdPageAsksForTheReviewOnceItIsInTheAlbum) {
  Collect(KIND::BOSS1);
  CloseNews();
  Collect(KIND::BOSS2);
  CloseNews();
  EXPECT_FALSE(user.isReview) << "two pages ask nothing";
  Collect(KIND::BOSS3);
  Click("//PopupAlbumNews/paper/btn_close");
  EXPECT_FALSE(user.isReview) << "not before the paper is in the album";
  Seconds(1.f);
  EXPECT_TRUE(user.isReview);
}

TEST_F(AlbumSceneTest, TheAlbumListsEveryPageAndReopensCollectedOnes) {
  Click("//TopUI/btn_album");
  ASSERT_TRUE(Album().isActive());
  EXPECT_TRUE(Album().goBlank->ActiveSelf());
  EXPECT_EQ(Album().lb_collect_count->Text(), "0 / 44");
  Click("//PopupAlbum/btn_close");

  Collect(KIND::BOSS1);
  CloseNews();
  Collect(KIND::BUILD3);
  CloseNews();
  Click("//TopUI/btn_album");
  EXPECT_FALSE(Album().goBlank->ActiveSelf());
  EXPECT_EQ(Album().lb_collect_count->Text(), "2 / 44");
  // The catalogue's printed order: the boss page first, missing pages covered.
  EXPECT_FALSE(scene.Find("Popups/PopupAlbum/scroll/content/item_index_0/goMissing")->ActiveSelf());
  EXPECT_TRUE(scene.Find("Popups/PopupAlbum/scroll/content/item_index_1/goMissing")->ActiveSelf());
  // A missing page opens nothing; a collected one opens as a plain page, the game running on.
  Click("//PopupAlbum/scroll/content/item_index_1/btn_Detail");
  EXPECT_FALSE(News().isActive());
  Click("//PopupAlbum/scroll/content/item_index_0/btn_Detail");
  ASSERT_TRUE(News().isActive());
  EXPECT_FALSE(News().isEvent);
  EXPECT_EQ(rusket::Defines::gameTime, 1.f);
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
  Step(2);
  EXPECT_FALSE(News().isActive());
  EXPECT_TRUE(Album().isActive());
}

TEST_F(AlbumSceneTest, TheFirstShareOfAPagePaysOnceEvenAfterARestart) {
  Collect(KIND::CAT5);
  Click("//PopupAlbumNews/paper/btn_share");
  Step(3);  // the picture is taken after the frame; the paid page then flies into the album
  EXPECT_EQ(user.ruby, 10);
  Seconds(1.f);
  EXPECT_FALSE(News().isActive());
  EXPECT_NE(Stored().find("\"isReward\":true"), std::string::npos);

  // The next run reads the record back: the reward stays paid, a share pays nothing more.
  Restart();
  EXPECT_EQ(user.ruby, 10);
  EventManager::Broadcast(GameManager::EVENT::ALBUM_NEWS_OPEN, KIND::CAT5, false);
  Step();
  EXPECT_FALSE(scene.Find("Popups/PopupAlbumNews/paper/btn_share")->ActiveSelf());
  Click("//PopupAlbumNews/paper/btn_share2");
  Step(3);
  EXPECT_EQ(user.ruby, 10);
  EXPECT_TRUE(News().isActive());  // a reopened page stays open, its buttons back
  EXPECT_TRUE(engine.Find("//PopupAlbumNews/paper/btn_share2")->ActiveSelf());
}

}  // namespace
