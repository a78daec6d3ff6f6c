#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "engine/GameObject.h"
#include "ui/APopup.h"
#include "ui/ButtonWall.h"
#include "ui/PopupList.h"

namespace uitest {

using rusket::APopup;
using rusket::Defines;
using rusket::PopupList;

class PopupListTest : public GameUiTest {
 protected:
  PopupList list;
  rk::GameObject& scene = engine.CreateObject("SceneGame");

  // The object starts inactive, so a later isActive() that is true can only come from the list
  // opening it.
  APopup& Make(const char* name, bool overlap = false, bool lock = false) {
    rk::GameObject& o = scene.AddChild(name);
    o.SetActive(false);
    APopup& p = o.AddComponent<APopup>();
    p.isOverlap = overlap;
    p.isLock = lock;
    return p;
  }
  float Music() { return engine.Sound().MusicVolume(); }
};

TEST_F(PopupListTest, NonOverlapHidesTheOneBelowAndItStaysHiddenUntilClosedAgain) {
  APopup& first = Make("PopupOptions");
  APopup& second = Make("PopupLotto");
  list.Open(first);
  EXPECT_TRUE(first.isActive());
  EXPECT_TRUE(Defines::backspacePopup);
  EXPECT_FLOAT_EQ(Music(), 0.5f);
  EXPECT_EQ(EffectCount("Click"), 1);

  list.Open(second);
  EXPECT_FALSE(first.isActive());
  EXPECT_TRUE(second.isActive());
  // Hidden is not removed: both popups still count although only the second is shown.
  EXPECT_EQ(list.Count(), 2u);

  EXPECT_TRUE(list.Close());
  EXPECT_FALSE(second.isActive());
  EXPECT_FALSE(first.isActive());  // not shown again
  EXPECT_TRUE(Defines::backspacePopup);
  EXPECT_FLOAT_EQ(Music(), 0.5f);

  EXPECT_TRUE(list.Close());  // reaches the hidden one
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(Defines::backspacePopup);
  EXPECT_FLOAT_EQ(Music(), 1.f);
}

TEST_F(PopupListTest, OverlapAndLockedPopupsStayShown) {
  APopup& below = Make("PopupAlbum");
  // The boss carries both flags, while the language popup relies on overlap alone to stay shown.
  APopup& boss = Make("PopupBoss", true, true);
  APopup& language = Make("PopupLanguage", true);
  list.Open(below);
  list.Open(boss);
  list.Open(language);
  EXPECT_TRUE(below.isActive());
  EXPECT_TRUE(boss.isActive());
  APopup& plain = Make("PopupRebirth");
  list.Open(plain);  // closes the album (plain), but neither overlap nor locked ones
  EXPECT_FALSE(below.isActive());
  EXPECT_TRUE(boss.isActive());
  EXPECT_TRUE(language.isActive());
}

// A newspaper (locked while it is read, so a building's popup opened after it stays under it in
// the list's order) closes itself: that closes the paper, not the popup listed above it.
TEST_F(PopupListTest, APopupClosingItselfUnderANewerOneClosesItselfOnly) {
  APopup& news = Make("PopupAlbumNews", false, true);
  APopup& building = Make("PopupBuildGet");
  list.Open(news);
  list.Open(building);
  ASSERT_TRUE(news.isActive());
  news.isLock = false;  // its close button unlocks it
  news.ClosePopup();
  EXPECT_FALSE(news.isActive());
  EXPECT_TRUE(building.isActive());
  EXPECT_EQ(list.Top(), &building);
  EXPECT_EQ(list.Count(), 1u);

  APopup& stranger = Make("PopupLotto");  // never opened: asks nothing of the list
  EXPECT_FALSE(list.Close(stranger));
  EXPECT_TRUE(building.isActive());
  building.ClosePopup();
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(Defines::backspacePopup);
}

TEST_F(PopupListTest, LockedPopupOnTopIgnoresCloseRequests) {
  APopup& intro = Make("PopupIntro", false, true);
  list.Open(intro);
  EXPECT_FALSE(list.Close());
  // The popup's own request is refused just like the list's, and count and flag stay as they were.
  intro.ClosePopup();
  EXPECT_TRUE(intro.isActive());
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_TRUE(Defines::backspacePopup);
  intro.isLock = false;  // the intro unlocks itself when it is done
  intro.ClosePopup();
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(Defines::backspacePopup);
}

TEST_F(PopupListTest, CloseRequestClosesTheAskingPopupAndEmptyListDoesNothing) {
  APopup& a = Make("PopupA");
  APopup& b = Make("PopupB", true);
  list.Open(a);
  list.Open(b);
  a.ClosePopup();  // the one that asks closes, the overlapping one above stays
  EXPECT_FALSE(a.isActive());
  EXPECT_TRUE(b.isActive());
  list.Close();
  engine.Sound().SetMusicVolume(0.3f);
  Defines::backspacePopup = true;
  EXPECT_FALSE(list.Close());
  EXPECT_TRUE(Defines::backspacePopup);  // nothing changes with nothing open
  EXPECT_FLOAT_EQ(Music(), 0.3f);
}

TEST_F(PopupListTest, DestroyedPopupsLeaveTheList) {
  APopup& a = Make("PopupA");
  APopup& b = Make("PopupB");
  list.Open(a);
  list.Open(b);
  // No frame is stepped here: the count drops as soon as the object is destroyed.
  b.GetGameObject().Destroy();
  EXPECT_EQ(list.Count(), 1u);
  EXPECT_TRUE(list.Close());
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(Defines::backspacePopup);
}

TEST_F(GameUiTest, ButtonWallShowsItsPartsAsAsked) {
  rk::GameObject& o = engine.CreateObject("ButtonWall");
  rusket::ButtonWall& wall = o.AddComponent<rusket::ButtonWall>();
  rk::GameObject& blackObject = o.AddChild("black");
  rk::Sprite& black = blackObject.AddComponent<rk::Sprite>();
  black.SetSize({720, 1280});
  black.SetDepth(10);  // drawn over the button, so it is hit first
  blackObject.AddComponent<rk::Collider>();
  wall.black = &black;
  rk::GameObject& contents = o.AddChild("contents");
  wall.contents = &contents;
  rk::Button& under = engine.CreateObject("btn").AddComponent<rk::Button>();
  under.SetArea({100, 100});
  int clicks = 0;
  under.AddOnClick([&] { ++clicks; });

  // The first argument switches the wall, the second the black sprite and the third the contents,
  // which stay off when it is left out.
  wall.SetActive(true, true);
  EXPECT_TRUE(wall.GetActive());
  EXPECT_TRUE(black.Enabled());
  EXPECT_FALSE(contents.ActiveSelf());
  TapWorld({0, 0});
  EXPECT_EQ(clicks, 0);  // the wall swallows the touch
  // With black off, its area no longer takes the touch and the same tap reaches the button.
  wall.SetActive(true, false, true);
  EXPECT_FALSE(black.Enabled());
  EXPECT_TRUE(contents.ActiveSelf());
  TapWorld({0, 0});
  EXPECT_EQ(clicks, 1);
  wall.Initialize();
  EXPECT_FALSE(wall.GetActive());
}

}  // namespace uitest
