// The top bar's five buttons on the real game scene: what each opens, the save on every click,
// and the album's mark.

#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "keys/GameManagerKeys.h"
#include "keys/PopupAlbumNewsKeys.h"
#include "platform/GameServiceScreen.h"
#include "platform/Lark_Platform.h"
#include "shell/TopUI.h"
#include "support/GameSceneTest.h"

namespace {

using rusket::EventManager;
using POPUP = rusket::GameManagerKeys::POPUP_LIST;

class TopBarTest : public rktest::GameSceneTest {
 protected:
  TopBarTest() {
    Play({5, 0, 0});
    top = engine.Find("//TopUI")->GetComponent<rusket::TopUI>();
    // Collects the popups asked for, in order, so a test can compare the whole list and notice an
    // extra one as well as a missing one.
    EventManager::AddListener(rusket::GameManagerKeys::EVENT::POPUP_OPEN, &scene,
                              [this](POPUP p) { opened.push_back(p); });
    rusket::Lark_Platform::Instance()->Login();
    Step();
  }
  // A screen that is being destroyed or is inactive counts as closed, even while Find still
  // returns its object.
  bool ServiceScreenShown() {
    const rk::GameObject* o = engine.Find(rusket::GameServiceScreen::kName);
    return o && !o->IsDestroying() && o->ActiveInHierarchy();
  }

  rusket::TopUI* top = nullptr;
  std::vector<POPUP> opened;
};

TEST_F(TopBarTest, EachButtonOpensItsScreenAndSaves) {
  struct Case {
    const char* button;
    std::vector<POPUP> popups;
    bool serviceScreen;
  };
  // The last two buttons must ask for no popup: they show the service screen instead, hence their
  // empty lists.
  const Case cases[] = {{"btn_option", {POPUP::OPTION}, false},
                        {"btn_mission", {POPUP::ACHIEVEMENT}, false},
                        {"btn_album", {POPUP::ALBUM}, false},
                        {"btn_achievement", {}, true},
                        {"btn_ranking", {}, true}};
  std::int64_t coins = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    opened.clear();
    // A new amount before each click ties the save to that click: the first must store 101, the
    // second 102, and a document left from the click before would not match.
    user.coin = ++coins;
    Click(std::string("//TopUI/") + c.button);
    EXPECT_EQ(opened, c.popups);
    EXPECT_EQ(ServiceScreenShown(), c.serviceScreen);
    EXPECT_NE(Stored().find("\"coin\":" + std::to_string(coins)), std::string::npos) << "saved on the click";
    // Closed again so that the next case starts without it; otherwise btn_ranking would pass on
    // the screen btn_achievement opened.
    if (ServiceScreenShown()) Click(std::string("//") + rusket::GameServiceScreen::kName + "/btn_close");
  }
}

TEST_F(TopBarTest, ANewAlbumPageMarksTheAlbumButtonUntilItIsOpened) {
  rk::GameObject* mark = top->icon_albumtNotice.Get();
  ASSERT_NE(mark, nullptr);
  EXPECT_FALSE(mark->ActiveSelf());
  EventManager::Broadcast(rusket::PopupAlbumNewsKeys::EVENT::ALBUM_IN);
  EXPECT_TRUE(mark->ActiveSelf());
  Click("//TopUI/btn_album");
  EXPECT_FALSE(mark->ActiveSelf());
}

}  // namespace
