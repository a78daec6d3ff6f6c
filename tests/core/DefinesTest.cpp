/*
 * Exercises the shared helpers for text keys, labels, colours, clocks, game speed, screen offsets
 * and sounds, along with two small components that play sounds or pass on animation events.
 * Several of these helpers work on state shared by the whole process: the text table, the game
 * time factor, the engine's time scale and the tween factor. The fixture therefore sets what it
 * needs before a test and restores it afterwards. Sounds are checked through the null backend,
 * which records the names of the effects played. Tests that need no engine stand outside the
 * fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/AnimationEventListener.h"
#include "core/Defines.h"
#include "core/SoundPlay.h"
#include "engine/Engine.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Label.h"

namespace {

using rusket::Defines;
using CSV = Defines::CSV;

class DefinesTest : public ::testing::Test {
 protected:
  DefinesTest() {
    rk::Localization::Shared().Clear();
    // "AllyName" is a key of its own beside "Name_Ally3", so a test can tell a lookup by the plain
    // name from one by the family's format.
    rk::Localization::Shared().Merge("Key,English\nAllyName,the word\nName_Ally3,Coco\nGame_Second,s\n");
    Defines::gameTime = 1.f;
  }
  // These values outlive the fixture. A frozen clock or a leftover table would otherwise leak into
  // the next test.
  ~DefinesTest() override {
    rk::Localization::Shared().Clear();
    Defines::gameTime = 1.f;
    rk::Time::SetTimeScale(1.f);
    rk::TweenManager::SetTimeFactor(1.f);
  }
  void Frame(float seconds = 1.f / 60.f) { engine.Step(seconds); }
  // Names of the effects in the order they were played, duplicates included.
  const std::vector<std::string>& Effects() { return backend.NullSound().Effects(); }

  // Declared before the engine, which is built on it, so it is also destroyed after it.
  rk::NullBackend backend;
  rk::Engine engine{backend};
};

TEST(DefinesKeys, NinetyValuesNumberedInOrder) {
  const auto members = rk::EnumMembers<CSV>();
  // Together with the loop below this rules out gaps and reordering. A value inserted in the
  // middle would shift the numbers of all that follow.
  ASSERT_EQ(members.size(), 90u);
  for (std::size_t i = 0; i < members.size(); ++i)
    EXPECT_EQ(members[i].value, static_cast<int>(i)) << members[i].name;
  EXPECT_EQ(rk::EnumName(CSV::Base_OK), "Base_OK");
  EXPECT_EQ(static_cast<int>(CSV::Game_Second), 41);
  EXPECT_EQ(static_cast<int>(CSV::Name_Map_Lock), 78);
  EXPECT_EQ(static_cast<int>(CSV::Achievement_Detail), 89);
}

TEST(DefinesKeys, FamiliesHaveFormatsAndEveryOtherValueItsName) {
  // Most entries here are families, whose enumerator and key differ: AllyName becomes
  // "Name_Ally{0}". Name_Map_Lock is a plain name, while its neighbour Name_Map_Lock_Detail takes
  // a number.
  const std::vector<std::pair<CSV, std::string>> cases{
      {CSV::Base_OK, "Base_OK"},
      {CSV::Name_Map_Lock, "Name_Map_Lock"},
      {CSV::Name_Map_Lock_Detail, "Name_Map_Lock_Detail{0}"},
      {CSV::AllyName, "Name_Ally{0}"},
      {CSV::SkillName, "Name_Skill{0}"},
      {CSV::SkillDetail, "Detail_Skill{0}"},
      {CSV::SkillDetailPreview, "Detail_Skill_Preview{0}"},
      {CSV::MapName, "Name_Map{0}"},
      {CSV::Talk_Ally, "Talk_Ally{0}_{1}"},
      {CSV::Talk_Event, "Talk_Ally{0}_Event{1}"},
      {CSV::Talk_Hire, "Talk_Ally{0}_Hire1"},
      {CSV::Achievement_Name, "Achievement_Name{0}"},
      {CSV::Achievement_Detail, "Achievement_Detail{0}"},
  };
  for (const auto& [csv, key] : cases) EXPECT_EQ(Defines::CSVFormat(csv), key);
  EXPECT_EQ(rusket::Format(Defines::CSVFormat(CSV::Talk_Event), 3, 1), "Talk_Ally3_Event1");
}

TEST_F(DefinesTest, LooksUpTheNameNeverTheFamilyFormat) {
  // The enumerator is looked up by its own name. Using the family format would search for
  // "Name_Ally{0}" and miss.
  EXPECT_EQ(Defines::GetLocalization(CSV::AllyName), "the word");
  EXPECT_EQ(Defines::GetLocalization(rusket::Format(Defines::CSVFormat(CSV::AllyName), 3)), "Coco");
  // A missing key comes back as it is, so the gap is visible on screen.
  EXPECT_EQ(Defines::GetLocalization("No_Such_Key"), "No_Such_Key");
}

TEST_F(DefinesTest, LocalizeLabelBindsKnownKeysAndShowsUnknownOnesAsText) {
  auto& label = engine.CreateObject("lb_name").AddComponent<rk::Label>();
  Defines::LocalizeLabel(&label, "Name_Ally3");
  EXPECT_EQ(label.Key(), "Name_Ally3");
  EXPECT_EQ(label.Text(), "Coco");
  // Adds a second language for a key the label is already bound to. The label has to follow the
  // switch without being localized again.
  rk::Localization::Shared().Merge("Key,Korean\nName_Ally3,코코\n");
  rk::Localization::Shared().SetLanguage("Korean");
  EXPECT_EQ(label.Text(), "코코");  // follows the language

  Defines::LocalizeLabel(&label, "Name_Ally99");
  EXPECT_EQ(label.Key(), "");  // a later language change must not replace it
  EXPECT_EQ(label.Text(), "Name_Ally99");
  Defines::LocalizeLabel(static_cast<rk::Label*>(nullptr), "Name_Ally3");  // a missing label: nothing
}

TEST_F(DefinesTest, ColorLabelNeverNestsMarkup) {
  auto& label = engine.CreateObject("lb_detail").AddComponent<rk::Label>();
  label.SetText("Plain");
  Defines::ColorLabel(&label, "b5762b");
  EXPECT_EQ(label.Text(), "[b5762b]Plain[-]");
  // The text already carries a colour, so the second call changes nothing: the first colour stays
  // and no outer pair is added.
  Defines::ColorLabel(&label, "cccccc");
  EXPECT_EQ(label.Text(), "[b5762b]Plain[-]");
  // Markup anywhere in the text is enough to block the colouring, not only at its start.
  label.SetText("Lv.3 [7bda00]x[-] name");
  Defines::ColorLabel(&label, "cccccc");
  EXPECT_EQ(label.Text(), "Lv.3 [7bda00]x[-] name");
}

TEST(DefinesColour, HexDigitsOfRedGreenBlue) {
  // Each channel is clamped to 0..1, multiplied by 255 and rounded: 0.5 gives 127.5, then 128,
  // which is 80; 0.25 gives 63.75, then 64, which is 40; 0.0039 gives 0.99, then 1.
  const std::vector<std::pair<glm::vec4, std::string>> cases{
      {{1.f, 0.f, 0.f, 1.f}, "FF0000"},
      {{0.f, 1.f, 1.f, 0.f}, "00FFFF"},  // alpha ignored
      {{0.5f, 0.25f, 1.f, 1.f}, "8040FF"},
      {{2.f, -1.f, 0.0039f, 1.f}, "FF0001"},  // clamped, rounded
  };
  for (const auto& [colour, hex] : cases) EXPECT_EQ(Defines::ColorToHex(colour), hex);
  EXPECT_EQ(Defines::HexToString("Gold", "ffcc00"), "[ffcc00]Gold[-]");
  // Without a colour argument the text is wrapped in cyan.
  EXPECT_EQ(Defines::ColorToString("12"), "[00FFFF]12[-]");
  EXPECT_EQ(Defines::ColorToString("12", {1.f, 1.f, 0.f, 1.f}), "[FFFF00]12[-]");
}

TEST(DefinesClock, RemainTimeParts) {
  // A moment already past counts as zero, so a countdown never shows negative parts.
  EXPECT_EQ(Defines::GetRemainTime(-5).TotalSeconds(), 0.0);
  // 90061.4 is 86400 + 3600 + 60 + 1.4: one of each unit and 400 milliseconds.
  const rusket::TimeSpan t = Defines::GetRemainTime(90061.4);
  EXPECT_EQ(t.Days(), 1);
  EXPECT_EQ(t.Hours(), 1);
  EXPECT_EQ(t.Minutes(), 1);
  EXPECT_EQ(t.Seconds(), 1);
  EXPECT_EQ(t.Milliseconds(), 400);
  // Rounding to milliseconds comes before the split into parts: 59.9999 becomes 60.000, so one
  // minute and no seconds.
  EXPECT_EQ(Defines::GetRemainTime(59.9999).Seconds(), 0);  // rounds to the minute, not 59
  EXPECT_EQ(Defines::GetRemainTime(59.9999).Minutes(), 1);
}

TEST_F(DefinesTest, TimeScaleIsTheFrameTimesTheGameTimeFactor) {
  Frame(0.02f);
  EXPECT_FLOAT_EQ(Defines::timeScale(), 0.02f);
  EXPECT_FLOAT_EQ(Defines::timeUnScale(), 0.02f);
  // With an argument the function sets the game time factor; without one it returns the scaled
  // frame time.
  Defines::timeScale(0.f);  // an album page is shown
  EXPECT_EQ(Defines::gameTime, 0.f);
  EXPECT_EQ(Defines::timeScale(), 0.f);
  EXPECT_EQ(rk::TweenManager::TimeFactor(), 0.f);  // the tweens freeze with the game
  // Unscaled time leaves out the engine's time scale but not the game time factor, so it stops as
  // well.
  EXPECT_EQ(Defines::timeUnScale(), 0.f);
  // This setter brings back both the game time factor and the tween factor, as the checks below
  // show.
  Defines::timeUnScale(1.f);
  rk::Time::SetTimeScale(0.5f);
  Frame(0.02f);
  // 0.02 seconds x 0.5 engine scale x factor 1 = 0.01. The unscaled value skips the 0.5.
  EXPECT_FLOAT_EQ(Defines::timeScale(), 0.01f);
  EXPECT_FLOAT_EQ(Defines::timeUnScale(), 0.02f);
  EXPECT_EQ(rk::TweenManager::TimeFactor(), 1.f);
}

TEST_F(DefinesTest, WallClockAndMoments) {
  // A fixed clock makes the call without arguments predictable. The form with an argument only
  // converts the seconds it is given.
  engine.Clock() = rk::WallClock::Fixed(1'700'000'000.5);
  EXPECT_EQ(Defines::GetTimeNow(), 1'700'000'000.5);
  const rusket::DateTime t = Defines::GetTimeNow(2 * 86400 + 3600 + 61);
  // Two full days after 1 January is the 3rd; 3600 + 61 seconds is 01:01:01.
  EXPECT_EQ(t, (rusket::DateTime{1970, 1, 3, 1, 1, 1, 0}));
  EXPECT_EQ(t.ToSeconds(), 2 * 86400 + 3600 + 61);
  // Seconds before 1970 have to count backwards into the previous day, not towards zero.
  EXPECT_EQ(Defines::GetTimeNow(-1), (rusket::DateTime{1969, 12, 31, 23, 59, 59, 0}));
  EXPECT_EQ(Defines::GetTimeNow(951'782'400).day, 29);  // 2000-02-29
  Frame(0.5f);
  // Follows the frames that were stepped, not the fixed wall clock.
  EXPECT_DOUBLE_EQ(Defines::GetRealTimeNow(), 0.5);
}

TEST_F(DefinesTest, OffsetsAreScreenPixels) {
  const glm::vec3 at{100.f, -50.f, 7.f};
  EXPECT_EQ(Defines::GetOffset(at, 10.f, 20.f), (glm::vec3{110.f, -30.f, 7.f}));
  engine.MainCamera().SetScreenSize({1440.f, 2560.f});  // two real pixels per design pixel
  // With two real pixels per design pixel an offset of 10 and 20 moves only 5 and 10 units. Depth
  // is left alone.
  EXPECT_EQ(Defines::GetOffset(at, 10.f, 20.f), (glm::vec3{105.f, -40.f, 7.f}));
}

TEST_F(DefinesTest, SoundShortcuts) {
  Defines::PlaySFX("Click");
  Defines::PlaySFX("Click");
  Defines::PlayCappedSFX("PickItem_02", "PickSound_1");
  Defines::PlayCappedSFX("PickItem_02", "PickSound_1");  // same cap, same moment: once
  // The plain shortcut plays both clicks, while the capped pair leaves one entry.
  EXPECT_EQ(Effects(), (std::vector<std::string>{"Click", "Click", "PickItem_02"}));
}

TEST_F(DefinesTest, AnimationEventsReachTheOwner) {
  auto& listener = engine.CreateObject("anim").AddComponent<rusket::AnimationEventListener>();
  // No callback is set yet; the call must pass without effect.
  listener.SetString("ignored without a callback");
  std::vector<std::string> heard;
  listener.CallString = [&](const std::string& s) { heard.push_back(s); };
  rk::AnimationEventReceiver& receiver = listener;  // how the animator delivers clip events
  receiver.OnAnimationEvent({0.f, "SetString", "FinishAnim"});
  // An empty sound name must play nothing, and so must the unknown function further down.
  receiver.OnAnimationEvent({0.f, "SetSound", ""});
  receiver.OnAnimationEvent({0.f, "SetSound", "Block_01"});
  receiver.OnAnimationEvent({0.f, "Unknown", "x"});
  EXPECT_EQ(heard, std::vector<std::string>{"FinishAnim"});
  EXPECT_EQ(Effects(), std::vector<std::string>{"Block_01"});
}

TEST_F(DefinesTest, SoundPlayPlaysWhenShownUnlessParkedOrSilenced) {
  // The object is switched off before the component is added, so that the clip name and position
  // are in place when it is first shown. Otherwise the sound could start too early.
  auto make = [&](std::string name, float x) -> rk::GameObject& {
    rk::GameObject& go = engine.CreateObject(name);
    go.SetActive(false);
    go.SetLocalPosition({x, 0.f, 0.f});
    go.AddComponent<rusket::SoundPlay>().audioName = name;
    return go;
  };
  rk::GameObject& shown = make("Hit_09", 0.f);
  // An object at this x position counts as parked, and showing it stays silent.
  rk::GameObject& parked = make("Coin", rusket::SoundPlay::kParkedX);
  shown.SetActive(true);
  parked.SetActive(true);
  EXPECT_EQ(Effects(), std::vector<std::string>{"Hit_09"});

  // A static switch for all such components, so it is turned back on before the test ends.
  rusket::SoundPlay::isPlay = false;
  shown.SetActive(false);
  Frame(1.f);
  shown.SetActive(true);
  rusket::SoundPlay::isPlay = true;
  EXPECT_EQ(Effects().size(), 1u);
}

}  // namespace
