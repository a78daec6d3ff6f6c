// The game scene's controller with stand-in popups: the popup stack and the back key, the start
// of the game and its server-time sync, saving, menus, the banner margin, review and reset.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Defines.h"
#include "core/EventManager.h"
#include "data/BalanceManager.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/null/NullBackend.h"
#include "platform/LarkDefines.h"
#include "play/CoinReward.h"
#include "play/TargetController.h"
#include "scenes/SceneManager.h"
#include "shell/GameManager.h"
#include "shell/TopUI.h"
#include "state/SaveDocument.h"
#include "state/SaveStore.h"
#include "state/UserData.h"
#include "ui/APopup.h"
#include "ui/Lark_Scene.h"
#include "ui/NoticePopup.h"

namespace {

using rusket::EventManager;
using rusket::GameManager;
using rusket::UserData;
using POPUP = GameManager::POPUP_LIST;

// Runs the scene controller on a null backend, with bare popups under it instead of the real ones.
// A test usually stores a record, builds the scene over it and steps frames, then drives the
// controller through broadcasts and queued input and looks at its fields, the stored document, the
// sound and the two counters. The record has to be stored before the build, because the controller
// reads it then. EventManager, UserData and LarkDefines are shared by the whole process, so the
// fixture resets what it uses of them around each test.
class GameManagerTest : public ::testing::Test {
 protected:
  rk::NullBackend backend;
  rk::Engine engine{backend, 3};
  rk::GameObject* scene = nullptr;
  GameManager* manager = nullptr;
  std::vector<int> recoming;
  int beltStarts = 0;
  int titleLoads = 0;

  // The map data is static and is read only when still empty, so later tests in the same process
  // reuse it. Clearing the events comes before the scene manager is built: a listener left by an
  // earlier test goes, while one added during that build would stay.
  GameManagerTest() {
    if (rusket::BalanceManager::MapDataList.empty()) rusket::BalanceManager::LoadDataAll();
    rusket::CSVData::LoadDataAll();
    EventManager::Clear();
    rusket::LarkDefines::banner_height = 0;
    // A stub under the title's name: it only counts how often the title is loaded and leaves an
    // object behind, so a reset can be followed without the real title.
    engine.RegisterScene("SceneTitle", [this](rk::Engine& e) {
      ++titleLoads;
      e.CreateObject("SceneTitle");
    });
    rusket::BuildSceneManager(engine, rusket::Lark_Scene::SceneName::None);
  }
  // The listeners added in Build capture this fixture, so they are dropped here, before the
  // members they write to are destroyed. The banner values are static and would otherwise raise
  // the bar in the next test.
  ~GameManagerTest() override {
    EventManager::Clear();
    rusket::LarkDefines::banner_height = 0;
    rusket::LarkDefines::banner_loading = false;
  }

  /// Stores a record as a previous run would have left it.
  void StoreRecord(bool seenIntro, double serverTime) {
    UserData& user = UserData::Instance();
    // The record outlives a test, and a reset keeps the install's own values: start as a new install.
    static_cast<rusket::RecordValues&>(user) = rusket::RecordValues{};
    user.LoadAll();
    user.isIntro = seenIntro;
    user.serverTime = serverTime;
    user.Save(true);
  }

  /// Builds the scene: the controller first (it loads the record), then its popups.
  void Build(std::initializer_list<POPUP> kinds = {POPUP::OPTION, POPUP::ACHIEVEMENT, POPUP::LANGUAGE,
                                                   POPUP::BOSS, POPUP::INTRO}) {
    scene = &engine.CreateObject("SceneGame");
    manager = &scene->AddChild("GameManager").AddComponent<GameManager>();
    for (POPUP kind : kinds) {
      // The popup's object is named after its enum value and switched off before the component is
      // added, so each popup starts out closed.
      rk::GameObject& o = scene->AddChild(std::string(rk::EnumName(kind)));
      o.SetActive(false);
      manager->SetPopup(kind, o.AddComponent<rusket::APopup>());
    }
    // The roots and anchors are public fields and are filled in by hand. They must be set before
    // the first Step, as the controller's frame code moves and switches them.
    manager->goStage = &scene->AddChild("goStage");
    manager->goHome = &scene->AddChild("goHome");
    manager->botAnchor = &scene->AddChild("botAnchor");
    manager->bannerBg = &scene->AddChild("bannerBg");
    manager->bannerWait = &manager->bannerBg->AddChild("lb_adWait");
    EventManager::AddListener(GameManager::EVENT::RECOMING_TIME, scene,
                              [this](int seconds) { recoming.push_back(seconds); });
    // Only a broadcast of true counts, so stopping the belt does not change the number.
    EventManager::AddListener(rusket::TargetController::EVENT::BELT_MOVE, scene, [this](bool on) {
      if (on) ++beltStarts;
    });
  }

  // One frame is a sixtieth of a second, so Step(120) plays two seconds.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  // The key is only queued by Push; the frame stepped after it delivers it to the controller.
  void Back() {
    backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
    Step();
  }
  void Open(POPUP kind) { EventManager::Broadcast(GameManager::EVENT::POPUP_OPEN, kind); }
  bool Shown(POPUP kind) const { return manager->popup(kind)->isActive(); }
  float MusicVolume() { return engine.Sound().MusicVolume(); }
  /// The stored document, read back.
  rusket::SaveData Stored() { return rusket::SaveDocument::Read(UserData::Instance().GetSaveData()); }
};

// Opening a second popup hides the first but keeps it in OpenPopupList, so the list holds two
// entries while one is on screen. Each press of the back key takes off the last entry, and the
// music stays at half volume until the list is empty.
TEST_F(GameManagerTest, AHiddenPopupStaysListedUntilTheBackKeyReachesIt) {
  StoreRecord(true, 0);
  Build();
  Step();
  Open(POPUP::OPTION);
  Open(POPUP::ACHIEVEMENT);
  EXPECT_FALSE(Shown(POPUP::OPTION)) << "hidden by the missions";
  EXPECT_TRUE(Shown(POPUP::ACHIEVEMENT));
  EXPECT_EQ(MusicVolume(), 0.5f);

  Back();
  EXPECT_FALSE(Shown(POPUP::ACHIEVEMENT));
  EXPECT_EQ(manager->OpenPopupList.Count(), 1u) << "the options are still listed";
  EXPECT_EQ(MusicVolume(), 0.5f);
  // This press removes the options, which were already hidden, so nothing moves on screen. Only
  // the list, the volume and the backspacePopup flag show that it worked.
  Back();
  EXPECT_TRUE(manager->OpenPopupList.Empty());
  EXPECT_FALSE(Shown(POPUP::OPTION)) << "no visible change";
  EXPECT_EQ(MusicVolume(), 1.f);
  EXPECT_FALSE(rusket::Defines::backspacePopup);
}

// The exception to the hiding rule: the options stay visible under the language list, and one
// press of the back key closes the list alone.
TEST_F(GameManagerTest, TheLanguagePopupOpensOverTheOptions) {
  StoreRecord(true, 0);
  Build();
  Step();
  Open(POPUP::OPTION);
  Open(POPUP::LANGUAGE);
  EXPECT_TRUE(Shown(POPUP::OPTION));
  EXPECT_TRUE(Shown(POPUP::LANGUAGE));
  Back();
  EXPECT_FALSE(Shown(POPUP::LANGUAGE));
  EXPECT_TRUE(Shown(POPUP::OPTION));
}

// The boss and intro popups must not be closed by the back key. With the options opened first, the
// list has two entries, and it must still have both after the key.
TEST_F(GameManagerTest, TheBackKeyLeavesLockedPopupsAndAnEmptyList) {
  for (POPUP locked : {POPUP::BOSS, POPUP::INTRO}) {
    SCOPED_TRACE(rk::EnumName(locked));
    StoreRecord(true, 0);
    Build();
    Step();
    Open(POPUP::OPTION);
    Open(locked);
    Back();
    EXPECT_TRUE(Shown(locked));
    EXPECT_EQ(manager->OpenPopupList.Count(), 2u);
    // The next round builds another scene in the same engine. Without this, the old controller
    // would still be there to hear the same broadcasts.
    scene->Destroy();
    Step();
  }
  StoreRecord(true, 0);
  Build();
  Step();
  Back();
  EXPECT_TRUE(manager->OpenPopupList.Empty());
  EXPECT_FALSE(Shown(POPUP::OPTION));
}

// The record's server time lies 3600 seconds back, and that is the figure reported. The first
// frame marks the game as started; the second one raises the time away and starts the belt.
TEST_F(GameManagerTest, AReturningPlayerHearsOfAnHourAwayOnceOneFrameAfterTheStart) {
  StoreRecord(true, engine.Clock().Now() - 3600.0);
  Build();
  Step();
  EXPECT_TRUE(manager->isGameStart);
  EXPECT_TRUE(recoming.empty()) << "the start routine waits one frame";
  EXPECT_EQ(beltStarts, 0);
  Step();
  EXPECT_EQ(recoming, std::vector<int>{3600});
  EXPECT_EQ(beltStarts, 1);
  Step(120);
  EXPECT_EQ(recoming, std::vector<int>{3600});
}

// The start is allowed to report something, so the list is emptied before the pause. Ten minutes
// then pass between pause and resume, and nothing may be added.
TEST_F(GameManagerTest, ComingBackFromTheBackgroundRaisesNoTimeAway) {
  StoreRecord(true, engine.Clock().Now());
  Build();
  Step(3);
  recoming.clear();
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Pause));
  Step();
  engine.Clock().Advance(600.0);
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Resume));
  Step(3);
  EXPECT_TRUE(recoming.empty());
}

TEST_F(GameManagerTest, ANewPlayerSavesNothingUntilTheIntroStartsTheGame) {
  Build();  // a fresh store: a new player
  Step();
  EXPECT_TRUE(Shown(POPUP::INTRO));
  EXPECT_FALSE(manager->isGameStart);
  // Five rubies exist in memory only. The ruby update, the pause and the quit would each save in a
  // running game, yet the stored count must remain 0 while the intro is unfinished.
  UserData::Instance().ruby = 5;
  EventManager::Broadcast(rusket::TopUI::EVENT::UPDATE_RUBY);
  manager->OnApplicationPause(true);
  manager->OnApplicationQuit();
  EXPECT_FALSE(Stored().isIntro);
  EXPECT_EQ(Stored().ruby, 0);

  // The start marks the intro as seen and saves at once, before another frame. The second
  // broadcast further down must not start the belt again.
  EventManager::Broadcast(GameManager::EVENT::GAME_START);
  EXPECT_TRUE(manager->isGameStart);
  EXPECT_TRUE(Stored().isIntro);
  Step(2);
  EXPECT_EQ(beltStarts, 1);
  EventManager::Broadcast(GameManager::EVENT::GAME_START);
  Step(2);
  EXPECT_EQ(beltStarts, 1) << "one start per scene";
}

// Two ways to a save: a pause event that arrives through the engine with a frame, and a contract
// update that writes as soon as it is broadcast.
TEST_F(GameManagerTest, AfterTheStartPausingAndBookingSave) {
  StoreRecord(true, 0);
  Build();
  Step();
  UserData::Instance().ruby = 7;
  backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Pause));
  Step();
  EXPECT_EQ(Stored().ruby, 7);
  UserData::Instance().contract = 3;
  EventManager::Broadcast(rusket::TopUI::EVENT::UPDATE_CONTRACT);
  EXPECT_EQ(Stored().contract, 3);
}

TEST_F(GameManagerTest, EachMenuShowsItsRootAndPlaysItsMusic) {
  StoreRecord(true, 0);
  Build();
  Step();
  EXPECT_EQ(GameManager::MENU, GameManager::MENU_LIST::STAGE);
  EXPECT_EQ(backend.NullSound().Music(), "stage1_sudden01") << "field 1";
  struct Case {
    GameManager::MENU_LIST menu;
    bool stage;
    bool home;
    const char* music;
  };
  // The battle menu hides both roots and keeps the home music. The stage comes last, so its track
  // has to replace another one and the fever check below starts from it.
  for (const Case c : {Case{GameManager::MENU_LIST::MYHOME, false, true, "home_bathhouse"},
                       Case{GameManager::MENU_LIST::BATTLE, false, false, "home_bathhouse"},
                       Case{GameManager::MENU_LIST::STAGE, true, false, "stage1_sudden01"}}) {
    EventManager::Broadcast(GameManager::EVENT::MENU, c.menu);
    EXPECT_EQ(manager->goStage->ActiveSelf(), c.stage) << rk::EnumName(c.menu);
    EXPECT_EQ(manager->goHome->ActiveSelf(), c.home) << rk::EnumName(c.menu);
    EXPECT_EQ(backend.NullSound().Music(), c.music) << rk::EnumName(c.menu);
  }
  EventManager::Broadcast(GameManager::EVENT::MUSIC_PLAY, GameManager::SOUND_KIND::FEVER);
  EXPECT_EQ(backend.NullSound().Music(), "stage1_sudden01") << "fever keeps the music";
  EventManager::Broadcast(GameManager::EVENT::MUSIC_PLAY, GameManager::SOUND_KIND::NONE);
  EXPECT_EQ(backend.NullSound().Music(), "");
}

TEST_F(GameManagerTest, TheBottomBarRisesByTheBannerHeight) {
  StoreRecord(true, 0);
  Build();
  Step();
  // Banner heights are divided by the camera's scale to get the rise. With a scale of 2, a height
  // of 100 would lift the bar by 50 and put the waiting label at 25.
  const float scale = engine.MainCamera().Scale();
  struct Case {
    int height;
    bool loading;
  };
  // The height goes up, to zero, up again and down. The two cases of 200 differ only in the
  // loading flag, so the label must follow that flag even when the height has not changed.
  for (const Case c :
       {Case{100, false}, Case{0, false}, Case{200, true}, Case{200, false}, Case{150, false}}) {
    SCOPED_TRACE(testing::Message() << c.height << (c.loading ? " loading" : ""));
    rusket::LarkDefines::banner_height = c.height;
    rusket::LarkDefines::banner_loading = c.loading;
    Step();
    const float rise = static_cast<float>(c.height) / scale;
    EXPECT_FLOAT_EQ(manager->botAnchor->LocalPosition().y, rise);
    EXPECT_EQ(manager->bannerBg->ActiveSelf(), c.height != 0);
    EXPECT_EQ(manager->bannerWait->ActiveSelf(), c.loading) << "the room kept for a banner says so";
    EXPECT_FLOAT_EQ(manager->bannerWait->LocalPosition().y, rise / 2.f) << "in the band's middle";
  }
}

TEST_F(GameManagerTest, TheReviewPromptComesOnce) {
  StoreRecord(true, 0);
  Build();
  Step();
  rusket::NoticePopup* notice = rusket::Lark_Scene::Instance()->noticePopup.Get();
  EventManager::Broadcast(GameManager::EVENT::REVIEW);
  EXPECT_TRUE(notice->isActive());
  EXPECT_TRUE(UserData::Instance().isReview);
  // Closed here so that a second prompt would be noticed: the notice must still be inactive after
  // the second broadcast.
  notice->Close();
  EventManager::Broadcast(GameManager::EVENT::REVIEW);
  EXPECT_FALSE(notice->isActive());
}

TEST_F(GameManagerTest, AResetForgetsBothSaveGenerationsAndTheTimeAwayThenShowsTheTitle) {
  StoreRecord(true, 0);
  UserData::Instance().Save(true);  // a previous generation too
  // The time-away reward is a preference of its own, outside the two save slots, so the reset has
  // to delete it separately.
  engine.Prefs().SetInt(rk::EnumName(UserData::PREFS::RESUME_REWARD), 600);
  Build();
  Step();
  EventManager::Broadcast(GameManager::EVENT::RESET);
  rk::Preferences& prefs = engine.Prefs();
  EXPECT_FALSE(prefs.HasKey(rusket::SaveStore::kCurrentKey));
  EXPECT_FALSE(prefs.HasKey(rusket::SaveStore::kPreviousKey));
  EXPECT_FALSE(prefs.HasKey(rk::EnumName(UserData::PREFS::RESUME_REWARD)));
  // The controller is still alive until the title replaces it. A ruby update now would normally
  // save, and that would bring the deleted record back.
  UserData::Instance().ruby = 9;
  EventManager::Broadcast(rusket::TopUI::EVENT::UPDATE_RUBY);
  EXPECT_FALSE(prefs.HasKey(rusket::SaveStore::kCurrentKey)) << "the old game is not written back";
  Step(3);
  EXPECT_EQ(titleLoads, 1);
  UserData::Instance().LoadAll();
  EXPECT_FALSE(UserData::Instance().isIntro) << "a new game";
}

}  // namespace
