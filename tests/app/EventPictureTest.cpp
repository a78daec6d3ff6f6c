// The random events, the cats and the lotto drawn on the real game screen with the picture
// backend. RUSKET_DOC_PICTURES=<folder> also writes the pictures of the docs there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "allies/CharAlly.h"
#include "allies/CharController.h"
#include "core/EventManager.h"
#include "core/GlobalOption.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/sdl/HeadlessSdlBackend.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "events/CatController.h"
#include "events/CharCat.h"
#include "events/EventController.h"
#include "events/ItemEvent.h"
#include "events/PopupLotto.h"
#include "keys/BuffKeys.h"
#include "keys/GameManagerKeys.h"
#include "play/TargetController.h"
#include "scenes/Scenes.h"
#include "shell/GameManager.h"
#include "state/Skill.h"
#include "state/UserData.h"
#include "support/GameEngineTest.h"
#include "support/Pixels.h"

namespace {

using rusket::EventManager;
using rusket::ItemEvent;
using KIND = ItemEvent::KIND;

// The tests play the real scenes on an off-screen backend: Start prepares a player and steps until
// the game runs, then a test broadcasts an event, lets time pass and clicks. What follows is
// either Keep, which checks the frame and may save it, or a comparison of rectangles or pixels. A
// Shot is the parameter of the tests run in several languages; its name is the part added to the
// file name, so "_arabic" gives event_bus_arabic.png and the empty one event_bus.png.
struct Shot {
  const char* name;      // the picture's file in docs/
  const char* language;  // as the language enumeration names it
};

// Building the fixture makes an engine without a scene, so each test calls Start before it looks
// for an object. The user data and the strings are shared by the whole process, which is why Start
// sets them again.
class EventPictureTest : public ::testing::Test {
 protected:
  /// A returning player with four allies at work, in `language`; the scheduler draws nothing.
  void Start(const char* language) {
    // Strings from an earlier test go first, then the tables are loaded, and the language is
    // chosen last.
    rk::Localization::Shared().Clear();
    rusket::GlobalOption::LoadTables();
    rk::Localization::Shared().SetLanguage(language);
    rusket::UserData& user = rusket::UserData::Instance();
    user.LoadAll();
    user.isIntro = true;
    user.isNoAds = true;
    user.coin = 123'456;
    // Ids start at 1 and the list at 0: allies 2, 4, 6 and 8 are entries 1, 3, 5 and 7.
    for (int id = 2; id <= 8; id += 2) {
      rusket::Ally& ally = *user.allyList[static_cast<std::size_t>(id - 1)];
      ally.SetData(id, 5);
      ally.isLive = true;
    }
    // Saved before the scenes load, so the save and the memory hold the same player.
    user.Save(true);
    rusket::RegisterScenes(engine, language);
    engine.LoadScene(std::string(rusket::kFirstScene));
    // At most 900 frames, which is 15 s of game time, so a game that never starts fails the
    // assertion below instead of hanging the test.
    for (int i = 0; i < 900 && !GameStarted(); ++i) Step();
    Step(30);
    ASSERT_TRUE(GameStarted());
    // The controller is part of the loaded scene, so it can be stopped only now. From here a
    // visitor made by a test is not joined by a random one.
    engine.Find("//EventController")->GetComponent<rusket::EventController>()->StopEvent();
  }
  // Start polls this while the scene may not exist yet, so a missing object or component counts as
  // not started.
  bool GameStarted() const {
    const rk::GameObject* o = engine.Find("SceneGame/GameManager");
    const auto* manager = o ? o->GetComponent<rusket::GameManager>() : nullptr;
    return manager && manager->isGameStart;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Step(1.f / 60.f);
  }
  // The added half rounds to the nearest frame: 2.5 s becomes 150.5 and is cut to 150, and a
  // product that falls just short of a whole number does not lose a frame.
  void Seconds(float s) { Step(static_cast<int>(s * 60.f + 0.5f)); }
  void Make(KIND kind) { EventManager::Broadcast(ItemEvent::EVENT::MAKE, kind); }
  // The button is called directly, without a pointer position, so this does not show that a player
  // could reach it. The frame after it lets the click take effect before the caller looks.
  void Click(const std::string& path) {
    rk::GameObject* o = engine.Find(path);
    ASSERT_NE(o, nullptr) << path;
    o->GetComponent<rk::Button>()->OnClick();
    Step();
  }
  SDL_Surface* Draw() { return backend.Offscreen().Render(engine.Frame()); }
  /// The picture's pixel under a named object's centre (top-down rows).
  rktest::Rgba PixelOf(const std::string& path) {
    const rk::GameObject* o = engine.Find(path);
    EXPECT_NE(o, nullptr) << path;
    // A function that returns a value cannot use ASSERT, so a missing object is reported above and
    // a blank colour returned before the pointer is used.
    if (o == nullptr) return {};
    const glm::vec3 p = o->Position();
    // Positions count from the screen's centre with y upwards, pixels from the top left corner
    // with y downwards: (-100, 200) is read at pixel (260, 440).
    return rktest::PixelAt(Draw(), static_cast<int>(360.f + p.x), static_cast<int>(640.f - p.y));
  }
  /// Checks the frame shows art (no flat fill, no missing-sprite checker at `path`) and keeps it.
  void Keep(const char* name, const std::string& path) {
    SDL_Surface* s = Draw();
    EXPECT_GE(rktest::DistinctColours(s), 32) << name;
    const rktest::Rgba p = PixelOf(path);
    // Strong red and blue with little green, as in (255, 0, 255), is the checker's colour. The
    // other colour of the checker would pass, so the path should name a spot where the magenta
    // falls.
    EXPECT_FALSE(p.r > 200 && p.g < 60 && p.b > 200)
        << name << ": the magenta of a missing sprite at " << path;
    // Read after the checks, so they run whether or not pictures are wanted. An empty variable
    // counts as unset.
    const char* folder = std::getenv("RUSKET_DOC_PICTURES");
    if (folder == nullptr || *folder == '\0') return;
    std::string error;
    EXPECT_TRUE(backend.Screenshot(engine.Frame(), (std::filesystem::path(folder) / name).string(), &error))
        << error;
  }

  // Declared before the engine because the engine is built on it: members are made in this order
  // and destroyed in reverse.
  rk::sdl::HeadlessSdlBackend backend;
  rk::Engine engine{backend, 21};
};

// The parameter is added in a class of its own, so tests on the plain fixture still run once and
// in English.
class VisitorPictureTest : public EventPictureTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(VisitorPictureTest, TheBusWaitsForATap) {
  Start(GetParam().language);
  Make(KIND::BUS);
  Seconds(1.7f);
  // Checked before the picture is kept, so a change in the bus's timing fails here and not as a
  // picture of an empty street.
  ASSERT_TRUE(engine.Find("//EventBus/go_text")->ActiveInHierarchy());
  Keep((std::string("event_bus") + GetParam().name + ".png").c_str(), "//EventBus/btn_item");
}

TEST_P(VisitorPictureTest, TheRichMansCoinButtonIsUp) {
  Start(GetParam().language);
  Make(KIND::RICH);
  Seconds(1.4f);
  // The visitor is tapped first; the coin button is pressed only after that.
  Click("//EventRich/btn_item");
  auto* coin = engine.Find("//EventRich/btn_buttonPos")->GetComponent<rk::Button>();
  // Four full presses, each released before the next and followed by six frames, a tenth of a
  // second.
  for (int i = 0; i < 4; ++i) {
    coin->OnPress(true, {});
    coin->OnPress(false, {});
    Step(6);
  }
  Keep((std::string("event_rich") + GetParam().name + ".png").c_str(), "//EventRich/btn_buttonPos");
}

// The cases are named by language because the English picture's name is empty, and a test name may
// not be.
INSTANTIATE_TEST_SUITE_P(Languages, VisitorPictureTest,
                         ::testing::Values(Shot{"", "English"}, Shot{"_arabic", "Arabic"},
                                           Shot{"_japanese", "Japanese"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(EventPictureTest, TheThiefSteals) {
  Start("English");
  Make(KIND::THIEF);
  Seconds(2.5f);
  Keep("event_thief.png", "//EventThief/btn_item");
}

TEST_F(EventPictureTest, TheSpaceshipBeamsAnAllyUp) {
  Start("English");
  Make(KIND::SPACE_SHIP);
  Seconds(3.6f);
  // The beam is on for part of the visit, so the time above and this check belong together.
  ASSERT_TRUE(engine.Find("//goShip/btn_item/spr_spotlight")->ActiveInHierarchy()) << "beaming";
  Keep("event_spaceship.png", "//goShip/btn_item");
}

TEST_F(EventPictureTest, TheGiftBoxAndTheLottoTicketWaitWithTheirMarkers) {
  Start("English");
  Make(KIND::GIFT_BOX);
  Seconds(2.f);
  Keep("event_giftbox.png", "//EventGiftBox/btn_item");
}

TEST_F(EventPictureTest, ARowOfTenCats) {
  Start("English");
  // One cat every nine frames, 0.15 s, so the ten arrive over a second and a half.
  for (int i = 0; i < 10; ++i) {
    EventManager::Broadcast(rusket::CatController::EVENT::MAKE, 5);
    Step(9);
  }
  Seconds(1.5f);
  // The album's news of five and ten cats comes up over them.
  for (int i = 0; i < 4 && engine.Find("//PopupAlbumNews/paper/btn_close"); ++i) {
    // The popup is looked up again on each pass. The limit of four ends the loop even if one does
    // not go away.
    Click("//PopupAlbumNews/paper/btn_close");
    // Time for the closed news to leave and for the next to come up.
    Seconds(1.f);
  }
  Keep("cats.png", "//CatController");
}

TEST_F(EventPictureTest, TheMultiplierCoversNoSeatedCatNoCharacterNoTreadAndNoZone) {
  Start("English");
  for (int i = 0; i < 10; ++i) {
    EventManager::Broadcast(rusket::CatController::EVENT::MAKE, 5);
    Step(9);
  }
  auto* belt = engine.Find("//TargetController")->GetComponent<rusket::TargetController>();
  belt->spr_zone->SetSize({300.f, belt->spr_zone->Height()});  // the widest a zone gets
  Step();
  // The comparisons are strict, so rectangles that just touch do not overlap: one ending at x 10
  // and one starting at x 10 are apart.
  const auto overlap = [](const rk::Rect& a, const rk::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const rk::Rect badge = engine.Find("//bonus_bg")->GetComponent<rk::Sprite>()->WorldRect();
  const rk::Rect text = belt->lb_bonus->WorldRect();
  // Two opposite corners inside the badge put the whole rectangle inside.
  EXPECT_TRUE(badge.Contains(text.min) && badge.Contains(text.max)) << "the text stays on its badge";
  EXPECT_FALSE(overlap(badge, belt->spr_zone->WorldRect())) << "the zone";
  const rk::Panel* treads = engine.Find("//TargetController/panel_Belt/belt")->GetComponent<rk::Panel>();
  const glm::vec3 at = treads->GetGameObject().Position();
  EXPECT_FALSE(
      overlap(badge, rk::Rect::FromCenter(glm::vec2{at.x, at.y} + treads->ClipOffset(), treads->ClipSize())))
      << "the treads";
  const auto* cats = engine.Find("//CatController")->GetComponent<rusket::CatController>();
  // Without this, a row with missing cats would pass the loop below with seats unchecked.
  ASSERT_EQ(cats->catList.size(), 10u);
  for (const rusket::CharCat* cat : cats->catList) {
    // Where the cat sits, whatever its jump.
    const rk::Sprite& icon = *cat->icon_cat;
    rk::Rect seat = icon.WorldRect();
    // A jump lifts the icon, so the lower edge is put back to the resting place. With the cat at y
    // 100 and an icon 40 high, lifted to span 110 to 150, the rectangle becomes 80 to 150 and
    // covers both the seat and the jump.
    seat.min.y = cat->GetGameObject().Position().y - icon.Height() / 2.f;
    EXPECT_FALSE(overlap(badge, seat)) << "the cat in seat " << cat->posIndex;
  }
  const auto* chars = engine.Find("//CharController")->GetComponent<rusket::CharController>();
  for (int id = 0; id < 16; ++id) {
    const rusket::CharAlly* c = chars->Char(id);
    // Characters that are absent or not shown take up no room on the stage.
    if (c == nullptr || !c->Shown()) continue;
    EXPECT_FALSE(overlap(badge, c->spr_char->WorldRect())) << "character " << id;
  }
}

// The buff column runs down the stage's left edge, where the hero and the allies stand: each icon
// is drawn over them (its clock on the same panel), so the frame there does not change when they
// go away.
TEST_F(EventPictureTest, TheBuffIconsShowOverTheCharacters) {
  Start("English");
  using BUFF = rusket::BuffKeys::KIND;
  // These five kinds and the five object names below must stay in step: an icon whose buff is not
  // on is not a fair test.
  for (const BUFF kind : {BUFF::AUTO, BUFF::ZONEUP, BUFF::SPEEDUP, BUFF::BONUSUP, BUFF::POLICE}) {
    rusket::Skill buff;
    buff.ID = static_cast<int>(kind);
    buff.skilltime(600.f);
    EventManager::Broadcast(rusket::BuffKeys::EVENT::BUFF_ON, kind, &buff);
  }
  Step(2);
  std::vector<std::string> icons;
  for (const char* name : {"Buff_AUTO", "Buff_ZONEUP", "Buff_SPEEDUP", "Buff_BONUSUP", "Buff_POLICE"})
    for (const char* part : {"/line", "/icon_bg"}) icons.push_back(std::string("//") + name + part);
  // Colours are read while the characters stand there and kept in the order of the paths, so entry
  // i is compared with the same spot afterwards.
  std::vector<rktest::Rgba> with;
  for (const std::string& path : icons) with.push_back(PixelOf(path));
  rk::GameObject* characters = engine.Find("//CharController");
  ASSERT_NE(characters, nullptr);
  // Hiding the controller's object takes all the characters away at once. A spot that one of them
  // covered would then change colour.
  characters->SetActive(false);
  Step();
  for (std::size_t i = 0; i < icons.size(); ++i) {
    const rktest::Rgba without = PixelOf(icons[i]);
    EXPECT_TRUE(with[i].r == without.r && with[i].g == without.g && with[i].b == without.b)
        << icons[i] << " is covered by a character";
  }
}

class LottoPictureTest : public EventPictureTest, public ::testing::WithParamInterface<Shot> {};

TEST_P(LottoPictureTest, TheLottoAfterTheFirstCard) {
  Start(GetParam().language);
  EventManager::Broadcast(rusket::GameManagerKeys::EVENT::POPUP_OPEN,
                          rusket::GameManagerKeys::POPUP_LIST::LOTTO);
  Step(20);
  Click("//PopupLotto/goTry/btn_try");
  auto* lotto = engine.Find("//PopupLotto")->GetComponent<rusket::PopupLotto>();
  // Finds the first card that does not carry the lucky number, so the picture shows a miss however
  // the cards were dealt: with 7, 7, 3 and the lucky number 7 it is card 2. It relies on at least
  // one card being different.
  int wrong = 0;
  while (lotto->seedList[static_cast<std::size_t>(wrong)] == lotto->luckyNumber) ++wrong;
  Click("//PopupLotto/card" + std::to_string(wrong));
  // Half a second for the card to turn before the picture is taken.
  Step(30);
  Keep((std::string("lotto") + GetParam().name + ".png").c_str(), "//PopupLotto/spr_ball");
}

// The prefix may be the same as above because the suite's name is part of the full test name.
INSTANTIATE_TEST_SUITE_P(Languages, LottoPictureTest,
                         ::testing::Values(Shot{"", "English"}, Shot{"_arabic", "Arabic"},
                                           Shot{"_japanese", "Japanese"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
