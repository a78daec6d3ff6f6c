// The options and the popups it opens, in the real game scene: switches that apply and persist,
// a language chosen over open popups, the statistics, a reset that is called off, the cloud save
// and a load under a game in play.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "core/GlobalOption.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "options/PopupCloudSave.h"
#include "options/PopupOption.h"
#include "options/PopupStatistics.h"
#include "platform/CloudSave.h"
#include "shell/GameManager.h"
#include "state/OwnedItems.h"
#include "state/UserData.h"
#include "support/GameSceneTest.h"
#include "support/TempDir.h"
#include "ui/Lark_Scene.h"

namespace {

using rusket::GlobalOption;
using rusket::PopupCloudSave;

// Opens the options by a click in the real game scene, with 500 coins in the record, and lets each
// test go on from there. Tests click through object paths, then compare the labels, toggles,
// preferences and stored document with what the click should have changed or left alone. The cloud
// tests build on the same start and add a cloud folder of their own.
class OptionsSceneTest : public rktest::GameSceneTest {
 protected:
  OptionsSceneTest() {
    Play({.coin = 500});
    Click("//TopUI/btn_option");
  }
  // The name must be that of a child of Popups, since the result is dereferenced at once.
  rk::GameObject& Popup(const char* name) { return *scene.Find(std::string("Popups/") + name); }
  std::string Text(const std::string& path) { return engine.Find(path)->GetComponent<rk::Label>()->Text(); }
  bool Toggled(const char* name) {
    return Popup("PopupOption").Find(name)->GetComponent<rk::Toggle>()->Value();
  }
};

TEST_F(OptionsSceneTest, SwitchesApplyAtOnceAndAreThereNextTime) {
  ASSERT_TRUE(Popup("PopupOption").ActiveSelf());
  EXPECT_TRUE(Toggled("btn_sfx"));
  Click("//PopupOption/btn_sfx");
  EXPECT_EQ(engine.Sound().EffectVolume(), 0.f);
  // The second argument is the value returned for a missing key. It is 1 here, so reading 0 proves
  // that the switch was written and not merely left at its default.
  EXPECT_EQ(engine.Prefs().GetInt("sfx", 1), 0);
  Click("//PopupOption/btn_music");
  EXPECT_EQ(engine.Sound().MusicVolume(), 0.f);
  EXPECT_EQ(engine.Prefs().GetInt("bgm", 1), 0);
  // Open popups lower the music and closing the last one restores it. That restore must respect
  // the switch, or closing the options would undo the mute.
  Click("//PopupOption/btn_close");
  EXPECT_EQ(engine.Sound().MusicVolume(), 0.f) << "closing the popups brings no music back";
  Click("//TopUI/btn_option");
  EXPECT_FALSE(Toggled("btn_sfx"));
  EXPECT_FALSE(Toggled("btn_music"));
  EXPECT_TRUE(Toggled("btn_notification"));
  // Switched on again after the reopening, to show that a stored "off" can be reversed and brings
  // back full effect volume.
  Click("//PopupOption/btn_sfx");
  EXPECT_EQ(engine.Sound().EffectVolume(), 1.f);
}

// Three popups are involved: the statistics, the options and the language list. The choice closes
// the list, and the labels of the other two must change without being reopened.
TEST_F(OptionsSceneTest, ALanguageChosenOverOpenPopupsChangesThemAllAtOnce) {
  Click("//PopupOption/btn_statistics");
  Click("//PopupOption/btn_language");  // the options stay open under the list
  EXPECT_EQ(Text("//PopupOption/lb_music"), "Music");
  Click("//PopupLanguage/btn_japanese");
  Step();
  EXPECT_FALSE(Popup("PopupLanguage").ActiveSelf());
  EXPECT_EQ(texts->currentLanguage, GlobalOption::Language::Japanese);
  // Japanese is stored as the number 3. The fallback is 0, so an unwritten key could not pass.
  EXPECT_EQ(engine.Prefs().GetInt("Localization", 0), 3);
  EXPECT_EQ(Text("//PopupOption/lb_music"), "音楽");
  EXPECT_EQ(Text("//PopupStatistics/scroll/grid/statistic01/lb_name"), "コインの合計");
}

TEST_F(OptionsSceneTest, TheStatisticsShowEveryFigureOnceHoweverOftenOpened) {
  user.statistics.TotalGetRuby = 12345;
  Click("//PopupOption/btn_statistics");
  rk::GameObject& grid = *Popup("PopupStatistics").Find("scroll/grid");
  EXPECT_EQ(grid.ChildCount(), 21u);
  EXPECT_EQ(Text("//PopupStatistics/scroll/grid/statistic02/lb_value"), "12,345");
  Click("//PopupStatistics/btn_close");
  // The figure changes while the popup is closed. Reopening must refresh the 21 existing rows;
  // adding them again would give 42 children and an old value in the second row.
  user.statistics.TotalGetRuby = 12346;
  Click("//PopupOption/btn_statistics");
  EXPECT_EQ(grid.ChildCount(), 21u);
  EXPECT_EQ(Text("//PopupStatistics/scroll/grid/statistic02/lb_value"), "12,346");
}

TEST_F(OptionsSceneTest, AResetCalledOffChangesNothing) {
  // The whole stored text is kept, so a change in a field the test does not name would be noticed
  // as well.
  const std::string before = Stored();
  Click("//PopupOption/btn_reset");
  Click("//NoticePopup/buttonNo");
  // A scene change takes effect over later frames, so a few are stepped before checking that none
  // was asked for.
  Step(5);
  EXPECT_EQ(user.coin, 500);
  EXPECT_EQ(Stored(), before);
  EXPECT_TRUE(Popup("PopupOption").ActiveSelf());
  EXPECT_EQ(rusket::Lark_Scene::Instance()->currentScene, rusket::Lark_Scene::SceneName::None);
}

// Gives the cloud popup a service that keeps its copy in a temporary folder, so an upload and a
// load run on real files. The popup owns the service and cloud only points at it, so the pointer
// is good for as long as that popup keeps the service.
class CloudSaveTest : public OptionsSceneTest {
 protected:
  rktest::TempDir dir;
  rusket::LocalCloudService* cloud = nullptr;
  PopupCloudSave& panel() { return *Popup("PopupCloudSave").GetComponent<PopupCloudSave>(); }

  CloudSaveTest() {
    auto service = std::make_unique<rusket::LocalCloudService>(dir.Path() / "cloud");
    cloud = service.get();
    // The service is set before the popup opens, so the text shown on opening comes from the
    // test's folder.
    panel().SetService(std::move(service));
    Click("//PopupOption/btn_cloud");
  }
  void PutInCloud(const std::string& text) {
    std::filesystem::create_directories(dir.Path() / "cloud");
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before the service reads it.
    std::ofstream(dir.Path() / "cloud" / "save.json") << text;
  }
  void Load() {
    Click("//PopupCloudSave/btn_load");
    Click("//NoticePopup/buttonYes");
  }
};

TEST_F(CloudSaveTest, AnUploadedGameComesBackAsItWas) {
  EXPECT_EQ(Text("//PopupCloudSave/lb_lastUpdate"), "Last saved: -");
  Click("//PopupCloudSave/btn_save");
  Click("//NoticePopup/buttonYes");
  ASSERT_TRUE(cloud->Info().exists);
  // The comma belongs to the search: without it, 5000 coins would match too.
  EXPECT_NE(cloud->Download()->find("\"coin\":500,"), std::string::npos);
  EXPECT_NE(Text("//PopupCloudSave/lb_lastUpdate").find("bytes"), std::string::npos);
  Click("//NoticePopup/buttonOk");  // the "saved" notice

  user.coin = 1;  // played on after the upload
  bool restarted = false;
  // Replaces the game scene's builder with one that only sets a flag. The restart can then be seen
  // without a second game writing to the record.
  engine.RegisterScene("SceneGame", [&restarted](rk::Engine&) { restarted = true; });
  Load();
  EXPECT_EQ(user.coin, 500) << "the cloud copy is the save now";
  EXPECT_NE(Stored().find("\"coin\":500,"), std::string::npos);
  Step(5);
  EXPECT_TRUE(restarted) << "the game scene starts over on the loaded save";
}

TEST_F(CloudSaveTest, ALoadedGameLeavesNothingOfThePlayedOneRunningOnTheReplacedRecord) {
  Click("//PopupCloudSave/btn_save");
  Click("//NoticePopup/buttonYes");
  Click("//NoticePopup/buttonOk");
  // Played on: a building bought since, whose clock row counts down on the record's entry.
  rusket::Append(user.buildList, rusket::Build{.ID = 4, .level = 2, .remainTime = 100.f});
  // Saved before the restart, so the new scene is built from a record that has the building and
  // its clock row really runs.
  user.Save(true);
  Restart();
  // The restarted scene has a new popup, which needs its own service. It reads the same folder, so
  // the copy uploaded before the building was bought is still there.
  panel().SetService(std::make_unique<rusket::LocalCloudService>(dir.Path() / "cloud"));
  Click("//TopUI/btn_option");
  Click("//PopupOption/btn_cloud");

  bool restarted = false;
  engine.RegisterScene("SceneGame", [&restarted](rk::Engine&) { restarted = true; });
  Click("//PopupCloudSave/btn_load");
  // The button's handler is called directly, without a frame in between, because the next check
  // looks at the moment between the replaced record and the new scene.
  engine.Find("//NoticePopup/buttonYes")->GetComponent<rk::Button>()->OnClick();
  // Before the frame in which the next scene replaces it.
  EXPECT_FALSE(scene.ActiveInHierarchy()) << "the played game stops before its record is replaced";
  Step(5);
  EXPECT_TRUE(restarted);
  EXPECT_EQ(user.GetBuildLevel(4), 0) << "the loaded game never had the building";
  EXPECT_EQ(user.coin, 500);
}

TEST_F(CloudSaveTest, ABrokenOrNewerCloudDocumentIsRefusedAndChangesNothing) {
  struct Case {
    const char* name;
    std::string document;
    const char* message;
  };
  // A text that breaks off, a field of the wrong type and a version above the running game's. Two
  // of them carry 99 coins, so a partly applied document would show up as 99 instead of 500.
  const Case cases[] = {
      {"cut short", R"({"coin":99,"ruby":)", "cannot be read"},
      {"not a save", R"({"coin":"lots"})", "cannot be read"},
      {"newer game", R"({"coin":99,"clientVersion":99.5})", "newer version"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = Stored();
    PutInCloud(c.document);
    Load();
    EXPECT_NE(Text("//NoticePopup/lb_text").find(c.message), std::string::npos)
        << Text("//NoticePopup/lb_text");
    // The notice is closed so that the next round can reach the cloud popup's button again.
    Click("//NoticePopup/buttonOk");
    EXPECT_EQ(user.coin, 500);
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(rusket::Lark_Scene::Instance()->currentScene, rusket::Lark_Scene::SceneName::None);
  }
}

}  // namespace
