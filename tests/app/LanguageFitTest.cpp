// Every screen of the game in every language, measured with the real fonts: a label whose text
// runs out of its box, off its button, under a neighbour, past a clip or off the screen where
// the English text fits, a Shrink label squeezed past reading, and a character no face draws.
// RUSKET_FIT_PICTURES=<folder> writes a picture of every screen in every language there.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "core/GlobalOption.h"
#include "data/CSVData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/backend/sdl/HeadlessSdlBackend.h"
#include "engine/text/Localization.h"
#include "engine/text/Script.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"
#include "events/EventController.h"
#include "keys/GameManagerKeys.h"
#include "scenes/Scenes.h"
#include "shell/GameManager.h"
#include "state/UserData.h"

namespace {

using POPUP = rusket::GameManagerKeys::POPUP_LIST;

constexpr float kSlack = 3.f;  // design pixels a text may run over before it counts

struct Box {
  glm::vec2 min{0.f}, max{0.f};
  // A default box has no area and is not valid. Look relies on this to tell a label without a
  // holder from one whose holder has been measured.
  bool Valid() const { return max.x > min.x && max.y > min.y; }
};

/// How far `inner` pokes out of `outer`, the worst side.
float Outside(const Box& inner, const Box& outer) {
  // Only the worst side counts, the sides are not added up: text from -70 to 65 in a box from -60
  // to 60 gives 10. The closing 0 keeps text well inside its box from giving a negative result.
  return std::max({outer.min.x - inner.min.x, inner.max.x - outer.max.x, outer.min.y - inner.min.y,
                   inner.max.y - outer.max.y, 0.f});
}
// Measures how deep two boxes run into each other, not the area they share: a common strip 100
// wide and 5 high gives 5. Boxes that only touch give 0.
float Overlap(const Box& a, const Box& b) {
  const float w = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x);
  const float h = std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y);
  return w > 0.f && h > 0.f ? std::min(w, h) : 0.f;
}

/// Where the label's text is drawn, in world units.
Box TextBox(const rk::Label& label) {
  const rk::Rect r = label.WorldRect();
  const glm::vec2 size = r.Size();
  const glm::vec2 stored = label.Size();
  // PrintedSize is in the label's own units and WorldRect in world units, so the ratio of the two
  // box sizes converts one to the other. A box stored 200 wide and shown 100 wide gives 0.5, and
  // text printed 120 wide then measures 60. A side stored as 0 keeps the factor 1 and avoids a
  // division by zero.
  const glm::vec2 scale{stored.x > 0.f ? size.x / stored.x : 1.f, stored.y > 0.f ? size.y / stored.y : 1.f};
  const glm::vec2 printed = label.PrintedSize() * scale;
  Box b;
  switch (label.ResolvedAlignment()) {
    case rk::Label::Alignment::Left:
      b.min.x = r.min.x;
      break;
    case rk::Label::Alignment::Center:
      b.min.x = r.Center().x - printed.x * 0.5f;
      break;
    case rk::Label::Alignment::Right:
    case rk::Label::Alignment::Start:  // resolved above: never seen here
    case rk::Label::Alignment::End:
      b.min.x = r.max.x - printed.x;
      break;
  }
  b.max.x = b.min.x + printed.x;
  // Text shorter than its box is centred in height; taller text hangs from the top.
  const float top = r.max.y - std::max(0.f, size.y - printed.y) * 0.5f;
  // In a box 40 high, text 20 high starts 10 below the top edge. Text 60 high starts at the top
  // edge and ends 20 below the box, so all its excess shows at the bottom.
  b.max.y = top;
  b.min.y = top - printed.y;
  return b;
}

/// The box a label is drawn on: the nearest ancestor with a sprite or a button.
const rk::Widget* Holder(const rk::GameObject& o) {
  // The walk starts at the parent, so a sprite on the label's own object is not taken for its box.
  // Sprites under 40 by 24 are passed over, as is a button whose widget has no width; the search
  // then goes on upwards.
  for (const rk::GameObject* p = o.Parent(); p != nullptr; p = p->Parent()) {
    if (const auto* s = p->GetComponent<rk::Sprite>(); s && s->Width() >= 40.f && s->Height() >= 24.f)
      return s;
    if (p->GetComponent<rk::Button>() != nullptr)
      if (const auto* w = p->GetComponent<rk::Widget>(); w && w->Width() > 0.f) return w;
  }
  return nullptr;
}

// Unlike Holder, this starts at the object itself, so a panel on the label's own object counts
// too. Panels with clipping off are passed over. The pointer leads into the panel and is good only
// while that panel lives.
const rk::ClipRect* ClipOf(const rk::GameObject& o) {
  for (const rk::GameObject* p = &o; p != nullptr; p = p->Parent())
    if (const auto* panel = p->GetComponent<rk::Panel>(); panel && panel->FinalClip().enabled)
      return &panel->FinalClip();
  return nullptr;
}

/// What one label shows on one screen.
struct Seen {
  std::string text;
  // All four are distances in pixels past an edge, and 0 means the text fits. A label with no
  // holder or no clip keeps 0 for that measure.
  float offHolder = 0.f, offClip = 0.f, offScreen = 0.f, overflow = 0.f;
  float squeeze = 1.f;  // printed font size over the set size
  Box box;
};

// The members are public because the openers in the screen table are plain lambdas that receive
// the fixture and drive it from outside.
class LanguageFitTest : public ::testing::Test {
 public:
  void Start(const std::string& language, const std::function<void(rusket::UserData&)>& player = {}) {
    // The old engine goes first. Assigning the new one alone would build it while the old one was
    // still alive on the same backend.
    engine.reset();
    engine = std::make_unique<rk::Engine>(backend, 5);
    rk::Localization::Shared().Clear();
    rusket::GlobalOption::LoadTables();
    ASSERT_TRUE(rusket::CSVData::LoadDataAll());  // the player's rows read their prices
    rk::Localization::Shared().SetLanguage(language);
    rusket::UserData& user = rusket::UserData::Instance();
    user.LoadAll();
    user.isIntro = true;
    user.coin = 123'456'789;
    user.ruby = 4'321;
    user.rebirth = 1;  // every tab open
    for (int id = 2; id <= 8; id += 2) {
      // Ids count from 1 and the list from 0, so allies 2, 4, 6 and 8 sit in slots 1, 3, 5 and 7.
      rusket::Ally& ally = *user.allyList[static_cast<std::size_t>(id - 1)];
      ally.SetData(id, 5);
      ally.isLive = true;
    }
    // Runs after the default balances are set and before the save, so a test's own values win and
    // are the ones stored.
    if (player) player(user);
    user.Save(true);
    rusket::RegisterScenes(*engine, language);
    engine->LoadScene(std::string(rusket::kFirstScene));
    // Waits at most 900 frames, 15 seconds of game time, for the game to start. The half second
    // after it lets the stage settle before anything is measured.
    for (int i = 0; i < 900 && !Manager(); ++i) Step();
    Step(30);
    ASSERT_NE(Manager(), nullptr);
    // With the events stopped, a random one cannot add its labels to a screen in one language and
    // not in another.
    if (rk::GameObject* e = engine->Find("//EventController"))
      e->GetComponent<rusket::EventController>()->StopEvent();
  }
  // Gives null until the game has started, even if the object is already there. Start uses this as
  // its sign to stop waiting.
  rusket::GameManager* Manager() const {
    const rk::GameObject* o = engine->Find("SceneGame/GameManager");
    auto* manager = o ? o->GetComponent<rusket::GameManager>() : nullptr;
    return manager && manager->isGameStart ? manager : nullptr;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step(1.f / 60.f);
  }
  // A missing object, one without a button and an inactive one are passed over without a failure.
  // CloseAll depends on this, as it clicks the buttons of popups that may not be open.
  void Click(const std::string& path) {
    if (rk::GameObject* o = engine->Find(path))
      if (auto* b = o->GetComponent<rk::Button>(); b && o->ActiveInHierarchy())
        rk::UISystem::Of(*engine).Click(*b);
    Step(2);
  }
  void Open(POPUP kind) {
    rusket::EventManager::Broadcast(rusket::GameManagerKeys::EVENT::POPUP_OPEN, kind);
    Step(40);
  }
  void CloseAll() {
    Click("//StoreSheet/btn_cancel");
    Click("SceneManager/NoticePopup/buttonNo");
    // Popups can lie on top of one another, so the last one is closed several times over. A screen
    // left open here would be measured together with the next one.
    for (int i = 0; i < 6; ++i) Manager()->CloseLastPopup();
    Step(40);
  }

  /// Every drawn label of the frame by its path (siblings of one name told apart by index).
  std::map<std::string, Seen> Look(std::vector<std::string>& glyphs) {
    std::vector<const rk::Label*> labels;
    // All roots are searched, not just the game scene, since the notice popup hangs under
    // SceneManager.
    for (const auto& root : engine->Roots()) root->GetComponentsInChildren(labels);
    // A cast to a reference throws if the backend's text service is of another type, so the glyph
    // check cannot be skipped unnoticed.
    auto& fonts = dynamic_cast<rk::sdl::FontLibrary&>(backend.Text());
    std::map<std::string, Seen> out;
    for (const rk::Label* label : labels) {
      const rk::GameObject& o = label->GetGameObject();
      if (!o.ActiveInHierarchy() || label->Alpha() <= 0.01f || label->Color().a <= 0.01f) continue;
      const std::string text = label->PlainText();
      if (text.find_first_not_of(" \n") == std::string::npos) continue;
      std::string path;
      // Built from the label up to its root, giving a path such as /Root#0/Row#2/lb_name#1. The
      // same label gets the same path in another language as long as the order of siblings is the
      // same, which is what makes the comparison with English possible.
      for (const rk::GameObject* p = &o; p != nullptr; p = p->Parent())
        path = "/" + p->Name() + "#" + std::to_string(p->SiblingIndex()) + path;
      Seen s;
      s.text = text;
      s.box = TextBox(*label);
      if (label->FontSize() > 0.f) s.squeeze = label->PrintedFontSize() / label->FontSize();
      if (label->GetOverflow() == rk::Label::Overflow::Shrink) {
        // Both sizes are in the label's own units, so no scaling is needed. The larger excess of
        // width and height is kept.
        const glm::vec2 over = label->PrintedSize() - label->Size();
        s.overflow = std::max({over.x, over.y, 0.f});
      }
      const rk::Widget* holder = Holder(o);
      Box held;
      if (holder != nullptr) {
        const rk::Rect r = holder->WorldRect();
        held = {r.min, r.max};
        s.offHolder = Outside(s.box, held);
      }
      // The design screen, 720 by 1280, with the world's origin at its centre.
      const Box screen{{-360.f, -640.f}, {360.f, 640.f}};
      if (Overlap(s.box, screen) <= 0.f) continue;  // parked off the screen: nobody sees it
      if (const rk::ClipRect* clip = ClipOf(o)) {
        const Box window{clip->min, clip->max};
        if (Overlap(s.box, window) <= 0.f) continue;  // scrolled away
        // A row scrolled half out of its list is cut by design; its text must fit the rest.
        if (!held.Valid() || Outside(held, window) <= 0.5f) s.offClip = Outside(s.box, window);
      }
      s.offScreen = Outside(s.box, screen);
      // Each line is split into runs, and each character is looked up in the font family chosen
      // for its run. Spaces, control characters and the zero-width space need no glyph. A
      // character missing twice is listed twice.
      std::istringstream lines(text);
      for (std::string line; std::getline(lines, line);)
        for (const rk::ScriptRun& run : fonts.Runs(line))
          for (char32_t c : rk::DecodeUtf8(run.utf8))
            if (c > 0x20 && c != 0x200B && !fonts.Provides(run.family, c))
              glyphs.push_back(path + " \"" + text + "\" U+" + [c] {
                std::ostringstream hex;
                hex << std::hex << std::uppercase << static_cast<unsigned>(c);
                return hex.str();
              }());
      // Labels skipped above are absent from the result, so a caller that looks one up must expect
      // to find nothing.
      out[path] = s;
    }
    return out;
  }

  rk::sdl::HeadlessSdlBackend backend;
  // Declared after the backend and so destroyed before it, since the engine is built on that
  // backend.
  std::unique_ptr<rk::Engine> engine;
};

/// The screen or popup a label belongs to: the first three steps of its path.
std::string Layer(const std::string& path) {
  std::size_t at = 0;
  // The search starts past the leading slash, so /a/b/c/d/e gives /a/b/c/d. A path with no more
  // than four names comes back whole.
  for (int i = 0; i < 4 && at != std::string::npos; ++i) at = path.find('/', at + 1);
  return path.substr(0, at);
}

struct Screen {
  const char* name;
  std::function<void(LanguageFitTest&)> open;
};

TEST_F(LanguageFitTest, EveryScreenFitsInEveryLanguage) {
  // clang-format off
  const std::vector<std::string> languages = {
      "English", "Korean", "Japanese", "ChineseSimplified", "ChineseTraditional", "French", "German",
      "Thai", "Spanish", "Italian", "Portuguese", "Polish", "Russian", "Arabic", "Turkish"};
  // clang-format on
  auto tab = [](const char* toggle) {
    // The path is captured by value because the opener is called long after this lambda has
    // returned.
    return [path = std::string("//BotUI/") + toggle](LanguageFitTest& t) {
      t.Click(path);
      t.Step(40);
    };
  };
  auto popup = [](POPUP kind) { return [kind](LanguageFitTest& t) { t.Open(kind); }; };
  const std::vector<Screen> screens = {
      {"stage", [](LanguageFitTest& t) { t.Step(2); }},
      {"skills", tab("tg_skill")},
      {"allies", tab("tg_ally")},
      {"costumes", tab("tg_costume")},
      {"buildings", tab("tg_build")},
      {"fields", tab("tg_field")},
      {"store", tab("tg_store")},
      {"store_sheet",
       [](LanguageFitTest& t) {
         // The store tab has to be open first: Click passes over a buy button that is not active.
         t.Click("//BotUI/tg_store");
         t.Step(30);
         t.Click("//ListItemStore01/btn_buy");
         t.Step(40);
       }},
      {"missions", popup(POPUP::ACHIEVEMENT)},
      {"album", popup(POPUP::ALBUM)},
      {"news", popup(POPUP::ALBUM_NEWS)},
      {"options", popup(POPUP::OPTION)},
      {"languages", popup(POPUP::LANGUAGE)},
      {"statistics", popup(POPUP::STATISTICS)},
      {"cloud_save", popup(POPUP::CLOUD_SAVE)},
      {"lotto", popup(POPUP::LOTTO)},
      {"build_get", popup(POPUP::BUILD_GET)},
      {"rebirth_notice", popup(POPUP::REBIRTH_NOTICE)},
      {"video", popup(POPUP::VIDEO)},
      {"quit",
       [](LanguageFitTest& t) {
         // Sent as input rather than as a popup event, so it takes effect in the frames stepped
         // after it.
         t.backend.Push(rk::InputEvent::Of(rk::InputEvent::Type::Back));
         t.Step(30);
       }},
      {"intro",
       [](LanguageFitTest& t) {
         t.Open(POPUP::INTRO);
         t.Step(280);  // every line revealed
       }},
      {"boss",
       [](LanguageFitTest& t) {
         t.Manager()->GoBattle(2);
         t.Step(90);
       }},
      // Last: its only way out pays and starts over.
      {"rebirth_reward", popup(POPUP::REBIRTH_REWARD)},
  };
  const char* pictures = std::getenv("RUSKET_FIT_PICTURES");
  // English must stay first in the language list, because its labels become the baseline the
  // others are held to. English is compared with itself, so there only missing glyphs and text
  // larger than a shrinking box can be reported.
  std::map<std::string, std::map<std::string, Seen>> english;  // by screen
  for (const std::string& language : languages) {
    Start(language);
    // An ASSERT inside Start leaves only Start, so the loop has to check for itself that the game
    // is running.
    ASSERT_NE(Manager(), nullptr) << language;
    for (const Screen& screen : screens) {
      std::vector<std::string> glyphs;
      const std::string where = language + " " + screen.name;
      screen.open(*this);
      const std::map<std::string, Seen> seen = Look(glyphs);
      for (const std::string& g : glyphs) ADD_FAILURE() << where << ": no glyph " << g;
      std::map<std::string, Seen>& base = english[screen.name];
      if (language == "English") base = seen;
      auto report = [&](const std::string& path, const Seen& s, const char* what, float by) {
        ADD_FAILURE() << where << ": " << what << " by " << by << " at " << path << " \"" << s.text << "\"";
      };
      for (const auto& [path, s] : seen) {
        const auto b = base.find(path);
        // A label that English does not show is held to a perfect fit: nothing outside any edge
        // and no squeeze.
        const Seen plain = b == base.end() ? Seen{} : b->second;
        if (s.overflow > kSlack) report(path, s, "text larger than its shrinking box", s.overflow);
        // Both conditions must hold. A label at 0.4 of its set size passes if English has 0.42 and
        // is reported if English has 0.9.
        if (s.squeeze < 0.5f && s.squeeze < plain.squeeze - 0.05f) report(path, s, "squeezed", s.squeeze);
        // What counts is the excess over English. If the English text sticks out by 5, one that
        // sticks out by 7.5 passes and one at 8.5 is reported, with the full 8.5 as its figure.
        if (s.offHolder > plain.offHolder + kSlack) report(path, s, "off its box", s.offHolder);
        if (s.offClip > plain.offClip + kSlack) report(path, s, "past its clip", s.offClip);
        if (s.offScreen > plain.offScreen + kSlack) report(path, s, "off the screen", s.offScreen);
      }
      // Neighbours: labels overlapping here that kept apart in English.
      for (auto a = seen.begin(); a != seen.end(); ++a)
        for (auto c = std::next(a); c != seen.end(); ++c) {
          if (Layer(a->first) != Layer(c->first)) continue;  // a popup over the screen
          const float o = Overlap(a->second.box, c->second.box);
          if (o <= kSlack) continue;
          const auto ba = base.find(a->first), bc = base.find(c->first);
          // A pair with either label missing in English counts as having been apart, so any
          // overlap beyond the slack is reported.
          const float before =
              ba == base.end() || bc == base.end() ? 0.f : Overlap(ba->second.box, bc->second.box);
          if (o > before + kSlack) report(a->first + " and " + c->first, a->second, "over a neighbour", o);
        }
      // The picture is taken before CloseAll, while the measured screen is still showing.
      if (pictures != nullptr && *pictures != '\0') {
        std::string error;
        backend.Screenshot(
            engine->Frame(),
            (std::filesystem::path(pictures) / (language + "_" + screen.name + ".png")).string(), &error);
      }
      CloseAll();
    }
    engine.reset();
  }
}

// Balances grow without bound while the counters keep their width: the largest still sits inside
// its counter, shrunk but whole.
TEST_F(LanguageFitTest, TheCountersHoldTheLargestBalances) {
  Start("English", [](rusket::UserData& user) {
    user.coin = std::numeric_limits<std::int64_t>::max();
    user.ruby = 9'999'999;
    user.contract = 999'999;
  });
  Step(60);
  struct Counter {
    const char* number;
    const char* box;
    std::size_t digits;
  };
  for (const Counter& c : {Counter{"//CoinController/n_coin", "//CoinController/coin_bg", 19},
                           Counter{"//TopUI/n_ruby", "//TopUI/ruby_bg", 7},
                           Counter{"//TopUI/n_contract", "//TopUI/contract_bg", 6}}) {
    SCOPED_TRACE(c.number);
    const rk::GameObject* number = engine->Find(c.number);
    const rk::GameObject* box = engine->Find(c.box);
    ASSERT_NE(number, nullptr);
    ASSERT_NE(box, nullptr);
    const rk::Label& label = *number->GetComponent<rk::Label>();
    const std::string text = label.PlainText();
    // Only digits are counted, so separators do not matter. The largest 64-bit balance has 19
    // digits, and a shortened or cut number would have fewer.
    EXPECT_EQ(static_cast<std::size_t>(std::count_if(text.begin(), text.end(), ::isdigit)), c.digits) << text;
    const rk::Rect r = box->GetComponent<rk::Sprite>()->WorldRect();
    EXPECT_LE(Outside(TextBox(label), Box{r.min, r.max}), kSlack) << text;
  }
}

// A locked skill's button: the lock beside the level it needs, never under the text, whatever
// length that text takes in a language.
TEST_F(LanguageFitTest, TheLockSitsBesideTheLevelASkillNeeds) {
  for (const char* language : {"English", "Arabic", "Japanese", "Thai", "German", "Russian"}) {
    SCOPED_TRACE(language);
    Start(language);
    Click("//BotUI/tg_skill");
    Step(30);
    int seen = 0;
    for (int id = 2; id <= 6; ++id) {
      const std::string need = "//ListItemSkill" + std::to_string(id) + "/btn_levelup/goLevelNeed";
      const rk::GameObject* lock = engine->Find(need + "/icon_lock");
      const rk::GameObject* text = engine->Find(need + "/lb_levelNeedText");
      if (lock == nullptr || text == nullptr || !text->ActiveInHierarchy()) continue;
      // Counts the locks really compared. Without it the test would pass in a language where no
      // lock was found at all.
      ++seen;
      const rk::Rect r = lock->GetComponent<rk::Sprite>()->WorldRect();
      // No slack here, but edges may touch, since Overlap gives 0 for that.
      EXPECT_LE(Overlap(TextBox(*text->GetComponent<rk::Label>()), Box{r.min, r.max}), 0.f)
          << need << " \"" << text->GetComponent<rk::Label>()->PlainText() << "\"";
    }
    EXPECT_GT(seen, 0) << "a fresh hero has locked skills";
    engine.reset();
  }
}

// The measures themselves, on a made-up button: text running off it, a neighbour run under, a
// character no face has.
TEST_F(LanguageFitTest, TheMeasuresSeeTextOffItsButtonUnderANeighbourAndWithoutAGlyph) {
  Start("English");
  rk::GameObject& button = engine->Find("SceneGame")->AddChild("fixture");
  // Large enough to pass Holder's minimum of 40 by 24, so the labels below are measured against
  // this sprite.
  button.AddComponent<rk::Sprite>().SetSize({120.f, 48.f});
  button.AddComponent<rk::Button>();
  rk::GameObject& wide = button.AddChild("lb_wide");
  wide.AddComponent<rk::Label>().SetText("A caption far wider than its button");
  // Left at the same default position as the wide caption, so the two are bound to overlap.
  rk::GameObject& under = button.AddChild("lb_under");
  under.AddComponent<rk::Label>().SetText("Neighbour");
  rk::GameObject& fits = button.AddChild("lb_fits");
  fits.SetLocalPosition({0.f, 200.f, 0.f});
  rk::Label& shrink = fits.AddComponent<rk::Label>();
  shrink.SetOverflow(rk::Label::Overflow::Shrink);
  shrink.SetSize({100.f, 40.f});
  shrink.SetText("Fits \xee\x80\x80");  // a private-use character
  Step(2);
  std::vector<std::string> glyphs;
  const std::map<std::string, Seen> seen = Look(glyphs);
  auto find = [&](const char* name) {
    // The slash and the # enclose the name, so a longer name that merely contains it does not
    // match. A label not found fails the test and gives back an empty measure.
    for (const auto& [path, s] : seen)
      if (path.find(std::string("/") + name + "#") != std::string::npos) return s;
    ADD_FAILURE() << name << " not seen";
    return Seen{};
  };
  const Seen w = find("lb_wide"), u = find("lb_under"), f = find("lb_fits");
  EXPECT_GT(w.offHolder, 60.f) << "the caption runs far off both ends";
  EXPECT_GT(Overlap(w.box, u.box), kSlack);
  EXPECT_LE(f.overflow, 0.f) << "a short text fits its shrinking box";
  // Exactly one entry also means that the English stage around the fixture misses no glyph. The
  // assertion guards the index below.
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_NE(glyphs[0].find("U+E000"), std::string::npos) << glyphs[0];
}

}  // namespace
