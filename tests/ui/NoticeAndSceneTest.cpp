/*
 * Takes the notice popup, the scene manager and a few small widgets through their frames on a null
 * backend. The notice tests build the popup alone, answer it by button or back key, and read a log
 * written by the callbacks. The manager tests register two tiny scenes and count loads and clicks,
 * because a scene switch is spread over several frames. In both, Open returns a shared record
 * whose callbacks are filled in afterwards, before any input answers it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tooltip.h"
#include "scenes/SceneManager.h"
#include "ui/AnimationResume.h"
#include "ui/GameTooltip.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"
#include "ui/TextNotice.h"

namespace uitest {

using rusket::BuildNoticePopup;
using rusket::BuildSceneManager;
using rusket::Defines;
using rusket::Lark_Scene;
using rusket::LoadingUI;
using rusket::NoticePopup;
using Type = rusket::NoticeType;

class NoticeTest : public GameUiTest {
 protected:
  // Press looks its buttons up under SceneManager/NoticePopup, so the root must carry this name.
  rk::GameObject& root = engine.CreateObject("SceneManager");
  NoticePopup& notice = BuildNoticePopup(root);
  std::vector<std::string> log;

  // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
  void Press(const char* button) {
    rk::GameObject* b = engine.Find(std::string("SceneManager/NoticePopup/") + button);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->ActiveInHierarchy()) << button << " is hidden";
    ui.Click(*b->GetComponent<rk::Button>());
  }
  // The callbacks run long after this returns, so they hold their own copy of the message.
  std::shared_ptr<rusket::NoticeInfo> OpenLogged(Type type, const std::string& msg) {
    auto info = notice.Open(type, msg);
    info->YesFunction = [this, msg] { log.push_back("yes " + msg); };
    info->NoFunction = [this, msg] { log.push_back("no " + msg); };
    return info;
  }
};

TEST_F(NoticeTest, TwoNoticesInOneFrameShowOneAfterTheOther) {
  OpenLogged(Type::YesOrNo, "first");
  OpenLogged(Type::Confirm, "second");
  EXPECT_TRUE(notice.isActive());
  EXPECT_EQ(notice.noticeInfo->msg, "first");
  // The notice on screen is not counted in the queue: two were opened, one is shown and one waits.
  EXPECT_EQ(notice.queueList.size(), 1u);
  EXPECT_TRUE(engine.Find("SceneManager/NoticePopup/buttonNo")->ActiveSelf());
  EXPECT_FALSE(engine.Find("SceneManager/NoticePopup/buttonOk")->ActiveSelf());
  Press("buttonNo");
  EXPECT_EQ(notice.noticeInfo->msg, "second");
  EXPECT_EQ(notice.type(), Type::Confirm);
  EXPECT_FALSE(engine.Find("SceneManager/NoticePopup/buttonYes")->ActiveSelf());
  // A Confirm notice has a single button, and it runs YesFunction; NoFunction belongs to the No
  // button of YesOrNo.
  Press("buttonOk");
  EXPECT_THAT(log, ::testing::ElementsAre("no first", "yes second"));
  EXPECT_FALSE(notice.isActive());
  EXPECT_FALSE(notice.GetGameObject().ActiveSelf());
  EXPECT_EQ(EffectCount("Click"), 2);
}

TEST_F(NoticeTest, NoticeOpenedFromAYesCallbackShowsRightAfter) {
  auto info = notice.Open(Type::YesOrNo, "ask");
  // The new notice is opened while the first is still being answered. Finishing the first must not
  // take the new one down, and no frame is stepped before it is expected on screen.
  info->YesFunction = [this] { OpenLogged(Type::Confirm, "done"); };
  Press("buttonYes");
  EXPECT_TRUE(notice.isActive());
  EXPECT_EQ(notice.noticeInfo->msg, "done");
  Press("buttonOk");
  EXPECT_THAT(log, ::testing::ElementsAre("yes done"));
  EXPECT_FALSE(notice.isActive());
}

TEST_F(NoticeTest, CallbackThatClosesTheNoticeItselfDoesNotCloseTheNextOne) {
  auto info = notice.Open(Type::Confirm, "boss");
  // The callback closes the notice that the button press is closing as well. If both counted, the
  // second close would drop "next" before the player saw it.
  info->YesFunction = [this] { notice.Close(); };
  OpenLogged(Type::Confirm, "next");
  Press("buttonOk");
  ASSERT_TRUE(notice.isActive());
  EXPECT_EQ(notice.noticeInfo->msg, "next");
}

TEST_F(NoticeTest, BackKeyAnswersEachTypeAndWaitsForTheLoadingIndicator) {
  OpenLogged(Type::YesOrNo, "q");
  OpenLogged(Type::Confirm, "c");
  LoadingUI::isActive = true;
  // This press is discarded, not kept for later: after the indicator goes, one further press gives
  // just one answer.
  Back();
  EXPECT_TRUE(log.empty());
  LoadingUI::isActive = false;
  // Back means No for YesOrNo and, below, Yes for Confirm. Each press answers one notice, although
  // the next is shown at once.
  Back();
  EXPECT_THAT(log, ::testing::ElementsAre("no q"));
  Back();
  EXPECT_THAT(log, ::testing::ElementsAre("no q", "yes c"));
  EXPECT_FALSE(notice.isActive());
}

TEST_F(NoticeTest, KeysFollowTheLanguageAndLiteralTextIsColoured) {
  notice.Open(Type::Confirm, "Base_Quit");
  rk::Label& text = *notice.lb_text;
  EXPECT_EQ(text.Text(), "Quit the game?");
  EXPECT_EQ(text.Color(), glm::vec4(0x36 / 255.f, 0x22 / 255.f, 0.f, 1.f));
  // The notice stays open, so its label must take the new language without being opened again.
  rk::Localization::Shared().SetLanguage("Korean");
  EXPECT_EQ(text.Text(), "게임을 종료할까요?");
  Press("buttonOk");
  notice.Open(Type::Confirm, "Not a key");
  // A key is coloured through the label, while literal text carries the same colour, 362200, as
  // markup on a white label. PlainText leaves the markup out.
  EXPECT_EQ(text.Text(), "[362200]Not a key[-]");
  EXPECT_EQ(text.PlainText(), "Not a key");
  EXPECT_EQ(text.Color(), glm::vec4(1.f));
}

TEST_F(NoticeTest, OpenWithARecordCopiesTypeAndMessageOnly) {
  rusket::NoticeInfo original;
  original.type = Type::Confirm;
  original.msg = "again";
  original.YesFunction = [this] { log.push_back("copied"); };
  // The callbacks of the old record are left behind. A caller that shows a notice again must set
  // them on the record returned here.
  auto info = notice.Open(original);
  EXPECT_EQ(info->type, Type::Confirm);
  EXPECT_FALSE(info->YesFunction);
  Press("buttonOk");
  EXPECT_TRUE(log.empty());
}

// ---------------------------------------------------------------- scene manager

class ManagerTest : public GameUiTest {
 protected:
  std::vector<std::string> built;
  int clicks = 0;

  // The builders only run when a scene is loaded, so the log shows which scenes were really built
  // and in what order. The button measures 200 by 100 around the origin, where the tests tap.
  ManagerTest() {
    for (const char* name : {"SceneTitle", "SceneGame"})
      engine.RegisterScene(name, [this, name](rk::Engine& e) {
        built.emplace_back(name);
        rk::GameObject& root = e.CreateObject(name);
        rk::GameObject& start = root.AddChild("btn_start");
        start.AddComponent<rk::Sprite>().SetSize({200, 100});
        start.AddComponent<rk::Button>().AddOnClick([this] { ++clicks; });
      });
  }
  Lark_Scene& Manager() { return *Lark_Scene::Instance(); }
  NoticePopup& Notice() { return *Manager().noticePopup; }
};

TEST_F(ManagerTest, StartsTheFirstSceneBehindTheLoadingWall) {
  Lark_Scene& manager = BuildSceneManager(engine, Lark_Scene::SceneName::SceneTitle);
  EXPECT_EQ(Lark_Scene::Instance(), &manager);
  EXPECT_EQ(backend.FrameRate(), 60);
  EXPECT_FALSE(backend.ScreenSleep());
  EXPECT_TRUE(manager.isLoaded());
  // Set here so that the check after the load can show that a scene switch clears it.
  Defines::backspacePopup = true;

  Step();  // the manager's first frame: the switch is asked for
  EXPECT_TRUE(LoadingUI::isActive);
  EXPECT_FALSE(manager.isLoaded());
  EXPECT_TRUE(built.empty());
  Step();  // the scene loads at the start of this frame
  EXPECT_THAT(built, ::testing::ElementsAre("SceneTitle"));
  EXPECT_TRUE(LoadingUI::isActive);
  // The button already exists, but a tap in this frame must not reach it. The same step takes the
  // wall down, so the next identical tap counts.
  TapWorld({0, 0});  // one frame after the load: still behind the wall
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(LoadingUI::isActive);
  EXPECT_TRUE(manager.isLoaded());
  EXPECT_EQ(manager.currentScene, Lark_Scene::SceneName::SceneTitle);
  EXPECT_FALSE(Defines::backspacePopup);
  TapWorld({0, 0});
  EXPECT_EQ(clicks, 1);

  manager.Go(Lark_Scene::SceneName::SceneGame);
  EXPECT_TRUE(LoadingUI::isActive);
  Step(3);
  EXPECT_THAT(built, ::testing::ElementsAre("SceneTitle", "SceneGame"));
  EXPECT_EQ(manager.currentScene, Lark_Scene::SceneName::SceneGame);
  EXPECT_NE(engine.Find("SceneManager"), nullptr);  // the manager survives the switch
  EXPECT_EQ(engine.Find("SceneTitle"), nullptr);
  // Going to None starts no load, so the loading flag must stay off; nothing would come along to
  // clear it.
  manager.Go(Lark_Scene::SceneName::None);
  EXPECT_FALSE(LoadingUI::isActive);
}

TEST_F(ManagerTest, SecondManagerDoesNotReplaceTheFirst) {
  Lark_Scene& first = BuildSceneManager(engine, Lark_Scene::SceneName::SceneTitle);
  rusket::Defines::backspacePopup = false;
  engine.CreateObject("Other").AddComponent<Lark_Scene>();
  EXPECT_EQ(Lark_Scene::Instance(), &first);
  EXPECT_TRUE(Defines::HaveManager());
  // The first switch is over after three frames, as in the test above. The fourth gives a switch
  // by the second manager a chance to show up in the log.
  Step(4);
  EXPECT_EQ(built.size(), 1u);  // only the first one switched scenes
}

TEST_F(ManagerTest, BackKeyOffersTheQuitPromptOnceAndASecondPressAnswersNo) {
  BuildSceneManager(engine, Lark_Scene::SceneName::SceneTitle);
  Step(4);
  Back();
  ASSERT_TRUE(Notice().isActive());
  EXPECT_EQ(Notice().noticeInfo->msg, "Base_Quit");
  // One press must open the prompt once, without queueing another and without answering it in the
  // same frame.
  EXPECT_TRUE(Notice().queueList.empty());
  Back();
  // The press that answers No must not also count as a new request to quit, which would bring the
  // prompt straight back.
  EXPECT_FALSE(Notice().isActive());
  // Quitting comes a frame after the answer, so a wrongly accepted quit would only be visible
  // after further steps.
  Step(2);
  EXPECT_FALSE(engine.QuitRequested());
}

TEST_F(ManagerTest, BackKeyWithAPopupOpenNeverAsksToQuit) {
  BuildSceneManager(engine, Lark_Scene::SceneName::SceneTitle);
  Step(4);
  // The two guards are tried one at a time: first the popup flag alone, then the loading flag with
  // the popup flag cleared.
  Defines::backspacePopup = true;
  Back();
  EXPECT_FALSE(Notice().isActive());
  LoadingUI::isActive = true;
  Defines::backspacePopup = false;
  Back();
  EXPECT_FALSE(Notice().isActive());
}

TEST_F(ManagerTest, YesOnTheQuitPromptBroadcastsAndQuitsOneFrameLater) {
  BuildSceneManager(engine, Lark_Scene::SceneName::SceneTitle);
  Step(4);
  int heard = 0;
  rk::GameObject& listener = engine.CreateObject("Listener");
  rusket::EventManager::AddListener(std::string(Lark_Scene::kQuitEvent), &listener, [&heard] { ++heard; });
  Back();
  ui.Click(*engine.Find("SceneManager/NoticePopup/buttonYes")->GetComponent<rk::Button>());
  // Listeners hear the event during the click itself, while the quit request waits for the next
  // frame, so they have run before the engine is asked to stop.
  EXPECT_EQ(heard, 1);
  EXPECT_FALSE(engine.QuitRequested());
  Step();
  EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ManagerTest, PopupShortcutAndTouchSwitch) {
  // Without a manager nothing is shown, but the record is still not null, so callers can set
  // callbacks without checking first.
  auto orphan = Defines::Popup(Type::Confirm, "nobody");
  EXPECT_FALSE(Defines::HaveManager());
  orphan->YesFunction = [] {};  // a record to fill even without a manager
  Lark_Scene& manager = BuildSceneManager(engine, Lark_Scene::SceneName::SceneTitle);
  auto info = Defines::Popup(Type::YesOrNo, "hello");
  // Popup hands back the very record on display, so callbacks set on it afterwards reach the shown
  // notice.
  EXPECT_EQ(Notice().noticeInfo, info);
  EXPECT_TRUE(manager.isTouch());
  manager.isTouch(false);
  EXPECT_FALSE(ui.TouchEnabled());
  manager.isTouch(true);
}

// ---------------------------------------------------------------- small components

TEST_F(GameUiTest, TextNoticeBannerTimesAndKinds) {
  rk::GameObject& root = engine.CreateObject("SceneGame");
  rusket::TextNotice& banner = rusket::BuildTextNotice(root);
  banner.defaultPosY = 300;
  Step();
  rk::GameObject& box = *banner.box;
  EXPECT_FALSE(box.ActiveSelf());
  banner.SetText(100);  // the police "buff" has no banner
  banner.SetText(1);
  EXPECT_FALSE(box.ActiveSelf());
  banner.SetText(2);
  EXPECT_TRUE(box.ActiveSelf());
  EXPECT_EQ(banner.lb_text->Text(), "Auto taps!");
  EXPECT_EQ(EffectCount("Notice"), 1);
  EXPECT_FLOAT_EQ(box.LocalPosition().y, 300.f);
  Step(60);
  // One second of the first banner has passed. The new text starts again at three seconds: 170
  // frames, about 2.83 seconds, leave the box visible, and 20 more pass the end.
  banner.SetText(5);  // restarts without a second sound
  EXPECT_FLOAT_EQ(banner.showTime, 3.f);
  EXPECT_EQ(EffectCount("Notice"), 1);
  Step(170);
  EXPECT_TRUE(box.ActiveSelf());
  Step(20);
  EXPECT_FALSE(box.ActiveSelf());

  // Custom text comes in by event, not by a call on the banner. It stays for five seconds, or 300
  // frames, and sits at its own height instead of defaultPosY.
  rusket::EventManager::Broadcast(rusket::TextNotice::EVENT::CUSTOM_TEXT, std::string("Level 10 reached"));
  EXPECT_EQ(banner.lb_text->Text(), "Level 10 reached");
  EXPECT_FLOAT_EQ(banner.showTime, 5.f);
  EXPECT_FLOAT_EQ(box.LocalPosition().y, -50.f);
  Step(300);
  EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(GameUiTest, GameTooltipPrefersTheKeyAndFallsBackToLiteralText) {
  rk::GameObject& root = engine.CreateObject("SceneGame");
  rk::Tooltip& shared = rk::Tooltip::Create(root);
  rk::GameObject& o = root.AddChild("07_build");
  o.AddComponent<rk::Sprite>().SetSize({100, 100});
  o.AddComponent<rk::Button>();
  rusket::GameTooltip& tip = o.AddComponent<rusket::GameTooltip>();
  tip.tooltip = "Lv.3 Bakery";
  tip.OnTooltip(true);
  EXPECT_TRUE(shared.Showing());
  EXPECT_EQ(shared.ShownText(), "Lv.3 Bakery");
  // The literal text is still set, so this shows that the key wins when both are present.
  tip.key = "Base_OK";
  EXPECT_EQ(tip.Text(), "OK");
  tip.OnTooltip(false);
  EXPECT_FALSE(shared.Showing());
}

TEST_F(GameUiTest, AnimationResumesWhereItWasHidden) {
  rk::GameObject& o = engine.CreateObject("Banner");
  rk::Animator& anim = o.AddComponent<rk::Animator>();
  ASSERT_TRUE(anim.AddClip("TextNotice"));
  rusket::AnimationResume& resume = o.AddComponent<rusket::AnimationResume>();
  // At sixty frames a second this is just over one second, which is why the recorded time must be
  // above 0.9.
  Step(61);
  EXPECT_TRUE(resume.isPlaying);
  EXPECT_GT(resume.time, 0.9f);
  o.SetActive(false);  // the animator stops and forgets its time
  EXPECT_FLOAT_EQ(anim.GetTime(), 0.f);
  // The animator has lost its position, so the time it continues from can only come from the copy
  // kept by the resume component.
  o.SetActive(true);
  EXPECT_TRUE(anim.IsPlaying());
  EXPECT_FLOAT_EQ(anim.GetTime(), resume.time);

  // A clip that ended while shown stays ended across the next hide and show.
  Step(600);
  ASSERT_FALSE(anim.IsPlaying());
  // With this left on, showing the object could start the clip by itself, and the last check would
  // say nothing about the resume component.
  anim.playAutomatically = false;  // as the stage's events have it
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_FALSE(anim.IsPlaying());
}

}  // namespace uitest
