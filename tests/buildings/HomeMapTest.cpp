// The home map on the real game scene: places follow the owned buildings, a ready building shows
// its marker and pays coin power x level once per cooldown (shortened by building 11), a tap on
// a waiting one pays nothing, purchases play out on the map, and the home name is kept as plain
// text.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BuildFixture.h"
#include "buildings/MenuBuild.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UISystem.h"
#include "keys/BuildObjectKeys.h"
#include "keys/GameManagerKeys.h"
#include "state/UserData.h"
#include "ui/GameTooltip.h"

namespace buildtest {
namespace {

class HomeMapTest : public BuildSceneTest {
 protected:
  // Dereferences the map's pointer without a check, so the id has to be one that the map holds.
  BuildObject& Place(int id) { return *map->Place(id); }
  // Goes through the button's scene path instead of calling the building directly. Ids below ten
  // are padded to two digits: 4 gives BuildObject04, 16 gives BuildObject16.
  void Tap(int id) {
    Click("//BuildObject" + std::string(id < 10 ? "0" : "") + std::to_string(id) + "/goBuild/btn_build");
  }
};

TEST_F(HomeMapTest, PlacesShowOwnedBuildingsAndEmptyLots) {
  // Each entry gives id, level and, optionally, the seconds of cooldown left. Building 4 is level
  // 2 with 50 seconds to go; building 16 has no cooldown left and is ready at once.
  PlayWith({{4, 2, 50.f}, {16, 1}});
  OpenTab();
  for (int id = 1; id <= 16; ++id) {
    const bool owned = id == 4 || id == 16;
    EXPECT_EQ(Shown(Place(id).goBuild), owned) << id;
    // go_ready stands for the empty lot, so exactly one of the two objects is shown at each place.
    EXPECT_EQ(Shown(Place(id).go_ready), !owned) << id;
  }
  EXPECT_EQ(Place(4).spr_build->SpriteName(), "build04");
  EXPECT_FALSE(Shown(Place(4).go_coin)) << "still cooling down";
  EXPECT_TRUE(Shown(Place(16).go_coin)) << "ready";
  EXPECT_EQ(Place(4).btn_build->GetGameObject().GetComponent<rusket::GameTooltip>()->Text(),
            "Lv,2 Jewel Mine");
}

TEST_F(HomeMapTest, AReadyBuildingPaysCoinPowerTimesLevelOnceAndStartsItsCooldown) {
  PlayWith({{1, 4}});
  OpenTab();
  // The balance is compared as a difference, so the test doesn't depend on the amount the fixture
  // starts with.
  const auto coins = user.coin;
  int rewards = 0;
  EventManager::AddListener(BuildObject::EVENT::GET_REWARD, &scene, [&] { ++rewards; });
  ASSERT_TRUE(Shown(Place(1).go_coin));
  Tap(1);
  EXPECT_EQ(rewards, 1);
  EXPECT_FALSE(Shown(Place(1).go_coin));
  // Rounding up absorbs the fraction of a second that may already have run off: 599.98 still
  // counts as 600.
  EXPECT_FLOAT_EQ(std::ceil(Record(1)->remainTime), 600.f);
  Seconds(2.f);  // the coins fly to the counter; the first carries the whole amount
  // Coin power 5000 at level 4 pays 20000.
  EXPECT_EQ(user.coin - coins, 5000 * 4);
  // Tapped again at once: the touch plays, nothing is paid.
  backend.NullSound().ClearEffects();
  // The sounds were cleared just before, so the counts below belong to this second tap only.
  Tap(1);
  Seconds(2.f);
  EXPECT_EQ(user.coin - coins, 5000 * 4);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(SoundCount("Tab"), 1);
  // Two seconds after the tap the touch clip may have ended, so its sound is accepted as proof as
  // well.
  EXPECT_TRUE(Place(1).anim->IsPlaying("BuildTouch") || SoundCount("Block_01") == 1);
  // Two waits of two seconds leave about 596 of the 600 seconds; the bound leaves room for extra
  // frames.
  EXPECT_GT(Record(1)->remainTime, 590.f);
}

TEST_F(HomeMapTest, BuildingElevenCutsEveryCooldownByItsLevelInPercent) {
  // Building 11 is itself cooling down with 500 seconds left, which shows that its bonus doesn't
  // depend on being ready.
  PlayWith({{11, 10, 500.f}, {3, 1}});
  OpenTab();
  // Level 10 takes 10 percent off 900 seconds: 900 - 90 = 810. The tap below must start the record
  // with the same shortened time.
  EXPECT_EQ(user.GetBuildCooltime(user.buildBaseList[3]), 900 - 90);
  Tap(3);
  EXPECT_FLOAT_EQ(std::ceil(Record(3)->remainTime), 810.f);
}

TEST_F(HomeMapTest, TheMarkerComesBackWhenTheCooldownRunsOut) {
  PlayWith({{2, 1, 1.f}});
  OpenTab();
  EXPECT_FALSE(Shown(Place(2).go_coin));
  // One second was left, so 1.2 seconds passes the end with a small margin.
  Seconds(1.2f);
  EXPECT_TRUE(Shown(Place(2).go_coin));
  EXPECT_EQ(SoundCount("LevelUp"), 1);
}

TEST_F(HomeMapTest, APurchasePlaysOnTheMapAsANewBuildingOrALevelUp) {
  PlayWith(AtTheTop(15, {{15, 3}}), 1000);
  OpenTab();
  rusket::BuildPickData pick;
  // Both buildings get the same value, so either can come from a draw.
  pick.Build15 = 1;
  pick.Build16 = 1;
  list->buildPickData = pick;
  // Draw until both have come: 16 arrives, 15 goes up.
  for (int i = 0; i < 20 && !(Record(16) && Record(15)->level > 3); ++i) {
    // Each round buys, lets the result play for 0.6 seconds and closes the popup before the next
    // purchase. The loop reads the level of 15 only once 16 exists, and it gives up after 20
    // draws.
    Buy();
    Seconds(0.6f);
    Click("//PopupBuildGet/btn_close");
  }
  // The loop may also end because its draws ran out, so this has to stop the test before the
  // record is relied on.
  ASSERT_NE(Record(16), nullptr);
  EXPECT_TRUE(Shown(Place(16).goBuild));
  EXPECT_FALSE(Shown(Place(16).go_ready));
  EXPECT_GT(Record(15)->level, 3);
  EXPECT_GE(SoundCount("PickItem_01"), 1) << "the level-up's sound";
}

// ---- the home name

struct NameCase {
  // Label printed when a case fails.
  const char* what;
  const char* typed;
  // The expected saved name. An empty string means that the map shows the default name instead.
  const char* stored;
};

// HomeMapTest already brings in the googletest base class, so only the parameter interface is
// added; TestWithParam would bring in a second one.
class HomeNameTest : public HomeMapTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(HomeNameTest, TheNameIsKeptAsPlainText) {
  const NameCase& c = GetParam();
  PlayWith({});
  OpenTab();
  auto* menu = engine.Find("//MenuBuild")->GetComponent<rusket::MenuBuild>();
  menu->OnSubmit(c.typed);
  EXPECT_EQ(user.homeName, c.stored) << c.what;
  const std::string shown = *c.stored ? c.stored : "My Home";
  EXPECT_EQ(menu->lb_homeName->Text(), shown) << c.what;
  // Text and PlainText agree only if the brackets aren't read as markup. Otherwise "[ff0000]Red[-]
  // [s]x" would lose its tags here.
  EXPECT_EQ(menu->lb_homeName->PlainText(), shown) << c.what << ": markup stays text";
  if (*c.stored) {
    EXPECT_NE(Stored().find("\"homeName\":"), std::string::npos);
  }
}

// The limit is 20 characters, not bytes: the alphabet is cut after "t", and the Japanese name
// loses only its 21st character although each one takes three bytes in UTF-8. Spaces alone count
// as empty, and line breaks and tabs are dropped from within the name.
INSTANTIATE_TEST_SUITE_P(
    Names, HomeNameTest,
    ::testing::Values(NameCase{"plain", "Sunny Side", "Sunny Side"}, NameCase{"empty", "", ""},
                      NameCase{"spaces only", "   ", ""},
                      NameCase{"markup", "[ff0000]Red[-] [s]x", "[ff0000]Red[-] [s]x"},
                      NameCase{"too long", "abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrst"},
                      NameCase{"too long in Japanese", "ああああああああああいいいいいいいいいいう",
                               "ああああああああああいいいいいいいいいい"},
                      NameCase{"a line break typed", "My\nHome\t", "MyHome"}));

TEST_F(HomeMapTest, AnEmptyNameShowsTheDefaultAndSavesNothing) {
  PlayWith({});
  OpenTab();
  // The whole store is compared before and after, so a write of any other field would show up too.
  const std::string before = Stored();
  auto* menu = engine.Find("//MenuBuild")->GetComponent<rusket::MenuBuild>();
  menu->OnSubmit("");
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(menu->lb_homeName->Text(), "My Home");
}

TEST_F(HomeMapTest, TheResetCommandAsksFirst) {
  PlayWith({{1, 2}});
  OpenTab();
  int resets = 0;
  EventManager::AddListener(rusket::GameManagerKeys::EVENT::RESET, &scene, [&] { ++resets; });
  // This text is taken as a command, not as a name. It only opens a question, and answering no
  // must leave both the event count and the buildings as they were.
  engine.Find("//MenuBuild")->GetComponent<rusket::MenuBuild>()->OnSubmit("run purge");
  EXPECT_EQ(resets, 0);
  Click("//NoticePopup/buttonNo");
  EXPECT_EQ(resets, 0);
  EXPECT_NE(Record(1), nullptr);
}

TEST_F(HomeMapTest, TheNameIsTypedIntoTheFieldOnTheMap) {
  PlayWith({});
  OpenTab();
  auto* input = engine.Find("//MenuBuild/input")->GetComponent<rk::TextInput>();
  EXPECT_FALSE(input->CaretShown());
  rk::UISystem::Of(engine).Click(*input);  // as a script's click
  Step();
  ASSERT_TRUE(input->Focused());
  EXPECT_TRUE(input->CaretShown()) << "the field shows where typing goes";
  input->SetValue("Cat Town");
  // Submitting through the field, without calling the menu's OnSubmit here, proves that the two
  // are connected.
  input->Submit();
  EXPECT_EQ(user.homeName, "Cat Town");
  EXPECT_NE(Stored().find("\"homeName\":\"Cat Town\""), std::string::npos) << Stored();
  EXPECT_FALSE(input->CaretShown()) << "put down";
  auto* menu = engine.Find("//MenuBuild")->GetComponent<rusket::MenuBuild>();
  EXPECT_EQ(menu->lb_homeName->Text(), "Cat Town");
}

}  // namespace
}  // namespace buildtest
