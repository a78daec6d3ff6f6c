/*
 * Checks timed input scripts in two stages: parsing the text into commands or an error with its
 * line number, then playing the commands into a running engine. The parser tests need no engine.
 * The player tests build a small scene, start a script and step frames, then look at a log of
 * button events, at components or at the player's error. A command that cannot be carried out
 * stops the script and asks the engine to quit, so each failing script gets an engine of its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/script/InputScript.h"
#include "engine/script/ScriptPlayer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "support/UiTest.h"

namespace uitest {

TEST(InputScriptTest, ParsesEveryCommand) {
  const auto parsed = rk::InputScript::Parse(
      "# warm-up\n"
      "\n"
      "0.5 tap\n"
      "1 click //BotUI/btn_ok   # trailing comment\n"
      "1 press SceneGame/btn_hold\n"
      "1.25 release SceneGame/btn_hold\n"
      "2 back\n"
      "2 type hello # world\n"
      "2 submit\n"
      "3 pause\n"
      "3 resume\n"
      "4 clock 3600\n"
      "4.5 scroll //go_Store -120.5\n"
      "5 quit\r\n");
  // The result holds either a script or an error. The error is fetched only when the check fails,
  // so `std::get` does not throw on success.
  ASSERT_TRUE(std::holds_alternative<rk::InputScript>(parsed)) << std::get<rk::ScriptError>(parsed).Text();
  const auto& c = std::get<rk::InputScript>(parsed).Commands();
  ASSERT_EQ(c.size(), 12u);
  using K = rk::ScriptCommand::Kind;
  EXPECT_EQ(c[0].kind, K::Tap);
  EXPECT_EQ(c[0].line, 3);
  EXPECT_EQ(c[1].argument, "//BotUI/btn_ok");
  EXPECT_EQ(c[3].kind, K::Release);
  EXPECT_DOUBLE_EQ(c[3].at, 1.25);
  EXPECT_EQ(c[5].argument, "hello # world");  // typed text is taken as it stands
  EXPECT_DOUBLE_EQ(c[9].seconds, 3600);
  EXPECT_EQ(c[10].argument, "//go_Store");
  // The numeric field serves scroll as well, where it holds the distance and may be negative.
  EXPECT_DOUBLE_EQ(c[10].seconds, -120.5);
  EXPECT_EQ(c[11].kind, K::Quit);
}

TEST(InputScriptTest, ReportsTheFirstBadLine) {
  struct Case {
    const char* script;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"1 tap\nsoon tap\n", 2, "not a time"},
      {"-1 tap\n", 1, "not a time"},
      {"inf tap\n", 1, "not a time"},
      {"1 tap\n\n# c\n2 jump\n", 4, "unknown command 'jump'"},
      {"1 Click a\n", 1, "unknown command"},
      {"2 tap\n1 tap\n", 2, "time goes backwards"},
      {"1 click\n", 1, "needs an object path"},
      {"1 click a b\n", 1, "no spaces"},
      {"1 back now\n", 1, "takes nothing"},
      {"1 clock soon\n", 1, "clock needs a number"},
      {"1\n", 1, "a command must follow"},
      {"1 scroll //go_Store\n", 1, "scroll needs a path and"},
      {"1 scroll 300\n", 1, "scroll needs a path and"},
  };
  for (const Case& c : cases) {
    const auto parsed = rk::InputScript::Parse(c.script);
    ASSERT_TRUE(std::holds_alternative<rk::ScriptError>(parsed)) << c.script;
    const rk::ScriptError& e = std::get<rk::ScriptError>(parsed);
    EXPECT_EQ(e.line, c.line) << c.script;
    EXPECT_THAT(e.Text(), ::testing::HasSubstr(c.says)) << c.script;
    EXPECT_THAT(e.Text(), ::testing::StartsWith("line " + std::to_string(c.line) + ": "));
  }
}

// The three texts put a million characters into the command, the time and the number, so that each
// error path has to shorten what it quotes. The limit covers the whole message, line prefix
// included.
TEST(InputScriptTest, AnErrorQuotesALineWorthOfAHugeLine) {
  for (const std::string& script :
       {"1 " + std::string(1'000'000, 'x') + "\n", std::string(1'000'000, '7') + "x tap\n",
        "1 clock " + std::string(1'000'000, '9') + "z\n"}) {
    const auto parsed = rk::InputScript::Parse(script);
    ASSERT_TRUE(std::holds_alternative<rk::ScriptError>(parsed));
    EXPECT_LT(std::get<rk::ScriptError>(parsed).Text().size(), 120u);
  }
}

// Records pause and resume calls in a list owned by the test, and counts the frames in which the
// back key reads as pressed, so a press lasting two frames would count twice. The list may be
// null, for a test that just needs some component as an owner.
class Pauses : public rk::Component {
 public:
  std::vector<bool>* seen = nullptr;
  int backs = 0;
  void OnApplicationPause(bool paused) override {
    if (seen) seen->push_back(paused);
  }
  void Update() override { backs += rk::UISystem::Of(GetEngine()).BackPressed() ? 1 : 0; }
};

class ScriptPlayerTest : public UiTest {
 protected:
  rk::GameObject& scene = engine.CreateObject("SceneGame");
  std::vector<std::string> log;

  // Both buttons cover the same rectangle, so the log shows that the path decides which one is
  // pressed, not the position. Presses and clicks go into one log to make their order visible.
  void SetUp() override {
    rk::GameObject& bar = scene.AddChild("BotUI");
    for (const char* name : {"btn_ok", "btn_hold"}) {
      rk::Button& b = MakeButton(name, bar, {0, 0}, {50, 50});
      b.AddOnClick([this, name] { log.push_back(std::string("click ") + name); });
      b.AddOnPress([this, name](bool d) { log.push_back(std::string(d ? "down " : "up ") + name); });
    }
  }
  // `std::get` throws if the text did not parse, so a mistyped script ends the test here. The
  // player belongs to the engine, and the returned reference lets a test read its state later.
  rk::ScriptPlayer& Play(const char* text) {
    auto parsed = rk::InputScript::Parse(text);
    EXPECT_TRUE(std::holds_alternative<rk::InputScript>(parsed));
    rk::ScriptPlayer& player = rk::ScriptPlayer::Of(engine);
    player.Play(std::get<rk::InputScript>(std::move(parsed)));
    return player;
  }
  // Counts in frames of 1/60 s. Adding 0.5 rounds to the nearest frame, since a product such as
  // 0.4 * 60 may fall just below 24 and lose one. The loop ends early once the engine has been
  // asked to quit.
  void RunFor(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames && !engine.QuitRequested(); ++i) Step();
  }
};

TEST_F(ScriptPlayerTest, PressesButtonsByPathAtTheirTimes) {
  rk::ScriptPlayer& player = Play(
      "0.5 click SceneGame/BotUI/btn_ok\n"
      "1 press //btn_hold\n"
      "1.5 release //BotUI/btn_hold\n");
  RunFor(0.4);
  EXPECT_TRUE(log.empty());
  // Now at 0.6 s, past the click at 0.5: one click command gives the whole sequence of down, up
  // and click.
  RunFor(0.2);
  EXPECT_THAT(log, ::testing::ElementsAre("down btn_ok", "up btn_ok", "click btn_ok"));
  // Now at 1.1 s, between press and release, so the button must still be held.
  RunFor(0.5);
  EXPECT_EQ(log.back(), "down btn_hold");
  EXPECT_TRUE(scene.Find("BotUI/btn_hold")->GetComponent<rk::Button>()->IsPressed());
  RunFor(0.5);
  // Releasing a held button completes a click, logged after the release itself.
  EXPECT_EQ(log.back(), "click btn_hold");
  EXPECT_FALSE(player.Playing());
  EXPECT_FALSE(player.Error());
}

// One fresh engine per script: a failed script asks its engine to quit.
class ScriptFailureTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(ScriptFailureTest, StopsTheRunWithTheLineNumber) {
  rk::NullBackend backend;
  rk::Engine engine(backend);
  rk::GameObject& bar = engine.CreateObject("SceneGame").AddChild("BotUI");
  for (const char* name : {"btn_ok", "btn_hidden", "btn_off"}) {
    rk::GameObject& o = bar.AddChild(name);
    o.AddComponent<rk::Sprite>().SetSize({50, 50});
    o.AddComponent<rk::Button>();
  }
  // One button is hidden and one has its collider off, so the scripts can meet both reasons for
  // refusal on objects that do exist.
  bar.Find("btn_hidden")->SetActive(false);
  bar.Find("btn_off")->GetComponent<rk::Button>()->SetColliderEnabled(false);
  rk::ScriptPlayer& player = rk::ScriptPlayer::Of(engine);
  player.Play(std::get<rk::InputScript>(rk::InputScript::Parse(GetParam().first)));
  player.SetTap(bar, [] {});
  // The scripts act at time 0, so a few frames are enough; the limit keeps a script that does not
  // fail from looping on.
  for (int i = 0; i < 5 && !engine.QuitRequested(); ++i) engine.Step(1.f / 60.f);
  ASSERT_TRUE(player.Error()) << GetParam().first;
  EXPECT_EQ(player.Error()->Text(), GetParam().second);
  EXPECT_TRUE(engine.QuitRequested());
}

// Each pair holds a script and the exact message it must end with. The cases are named by index
// because GoogleTest allows only letters, digits and underscores in test names, which rules out
// the script text.
INSTANTIATE_TEST_SUITE_P(
    MissingHiddenDisabledOrUnheld, ScriptFailureTest,
    ::testing::Values(
        std::pair{"0 tap\n0 click SceneGame/BotUI/btn_nope\n",
                  "line 2: click: no object at 'SceneGame/BotUI/btn_nope'"},
        std::pair{"0 click SceneGame/BotUI/btn_hidden\n",
                  "line 1: click: 'SceneGame/BotUI/btn_hidden' is hidden"},
        // Suffix paths only find shown objects.
        std::pair{"0 click //btn_hidden\n", "line 1: click: no object at '//btn_hidden'"},
        std::pair{"0 press SceneGame/BotUI/btn_off\n",
                  "line 1: press: 'SceneGame/BotUI/btn_off' is disabled"},
        std::pair{"0 click SceneGame/BotUI\n", "line 1: click: 'SceneGame/BotUI' is not a button"},
        std::pair{"0 release SceneGame/BotUI/btn_ok\n",
                  "line 1: release: 'SceneGame/BotUI/btn_ok' is not pressed"},
        std::pair{"0 type x\n", "line 1: type: no text input has the focus"},
        std::pair{"0 scroll SceneGame/BotUI 10\n", "line 1: scroll: no scroll view at 'SceneGame/BotUI'"}),
    [](const auto& info) { return "Script" + std::to_string(info.index); });

TEST_F(ScriptPlayerTest, TapGoesToTheRegisteredAreaOrCallback) {
  rk::ScriptPlayer& player = Play("0 tap\n0.1 tap\n0.2 tap\n");
  // A path makes the tap click that button. The later call with a callback replaces it.
  player.SetTap("SceneGame/BotUI/btn_ok");
  RunFor(0.05);
  EXPECT_EQ(log.back(), "click btn_ok");
  int taps = 0;
  {
    rk::GameObject& owner = engine.CreateObject("Belt");
    player.SetTap(owner.AddComponent<Pauses>(), [&taps] { ++taps; });
    RunFor(0.1);
    EXPECT_EQ(taps, 1);
    owner.Destroy();
  }
  RunFor(0.1);  // the callback's owner is gone: nothing takes the tap
  ASSERT_TRUE(player.Error());
  EXPECT_EQ(player.Error()->Text(), "line 3: tap: nothing in this scene takes taps");
}

TEST_F(ScriptPlayerTest, KeysTextClockAndApplicationEvents) {
  std::vector<bool> pauses;
  Pauses& watcher = scene.AddComponent<Pauses>();
  watcher.seen = &pauses;
  rk::GameObject& field = scene.AddChild("input");
  field.AddComponent<rk::Sprite>().SetSize({100, 40});
  rk::TextInput& input = field.AddComponent<rk::TextInput>();
  std::string submitted;
  input.AddOnSubmit([&](const std::string& s) { submitted = s; });
  // Without a focused field the `type` command would stop the script with an error.
  ui.SetFocus(&input);
  const double clock = engine.Clock().Now();
  rk::ScriptPlayer& player = Play(
      "0 type  Rusket 2 \n"
      "0 submit\n"
      "0.1 back\n"
      "0.2 pause\n"
      "0.3 resume\n"
      "0.4 clock 7200\n"
      "0.5 quit\n");
  RunFor(0.15);
  // The spaces around the typed text are dropped, while the one inside it stays.
  EXPECT_EQ(submitted, "Rusket 2");
  EXPECT_EQ(watcher.backs, 1);
  // Ten seconds is only an upper limit: the quit at 0.5 s ends the loop, as the game time checked
  // below confirms.
  RunFor(10);
  EXPECT_THAT(pauses, ::testing::ElementsAre(true, false));
  // The clock command moves the engine's clock on by two hours but leaves game time alone, which
  // still reads about 0.5. The tolerance covers the time that passes during the run.
  EXPECT_NEAR(engine.Clock().Now() - clock, 7200, 1.0);
  EXPECT_TRUE(engine.QuitRequested());
  EXPECT_FALSE(player.Error());
  EXPECT_NEAR(rk::Time::GameTime(), 0.5, 0.02);
}

TEST_F(ScriptPlayerTest, ScrollMovesAListDownAndStopsAtItsEnd) {
  rk::Panel& panel = MakePanel("view", scene, 1);
  panel.SetClip({300, 400});
  rk::GameObject& content = panel.GetGameObject().AddChild("content");
  for (int i = 0; i < 10; ++i)  // 1000 of rows in a view 400 high
    MakeButton("row" + std::to_string(i), content, {0, 150.f - 100.f * i}, {300, 100});
  rk::ScrollView& view = panel.GetGameObject().AddComponent<rk::ScrollView>();
  Step();
  Play("0 scroll SceneGame/view 300\n0.2 scroll SceneGame/view 5000\n");
  RunFor(0.1);
  // The first row is centred at 150 and 100 high, so its top starts at 200; scrolling by 300 lifts
  // it to 500.
  EXPECT_NEAR(view.ContentBounds().max.y, 500.f, 0.01f);
  RunFor(0.2);
  // The view spans -200 to 200 and the rows end at -800, so 600 is the furthest the list can go.
  // 300 is already used, and the request for 5000 is cut to the remaining 300.
  EXPECT_NEAR(view.ContentBounds().min.y, -200.f, 0.01f) << "the last row rests on the view's bottom";
}

}  // namespace uitest
