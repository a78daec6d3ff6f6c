#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/Script.h"
#include "engine/text/WordBreak.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextMarkup.h"
#include "support/UiTest.h"

namespace uitest {

// The null backend's metric: a character is half the font size wide, a line 1.25 times tall.
// At font size 20 that is 10 per character and 25 per line.

TEST(TextMarkupTest, RunsColoursNestingStrikeAndLiteralBrackets) {
  struct Case {
    const char* marked;
    const char* plain;
    std::size_t runs;
  };
  const Case cases[] = {
      {"plain", "plain", 1},
      {"[ff0000]red[-] then", "red then", 2},
      {"[ff0000]a[00ff00]b[-]c[-]d", "abcd", 4},
      {"[s]old[/s] new", "old new", 2},
      {"[-]stray pop", "stray pop", 1},
      {"[not a tag] [12345] [", "[not a tag] [12345] [", 1},
      {"[ff000080]half", "half", 1},
      {"", "", 0},
  };
  for (const Case& c : cases) {
    std::vector<rk::TextRun> runs;
    rk::ParseMarkup(c.marked, runs);
    EXPECT_EQ(rk::StripMarkup(c.marked), c.plain) << c.marked;
    EXPECT_EQ(runs.size(), c.runs) << c.marked;
  }
  std::vector<rk::TextRun> runs;
  rk::ParseMarkup("[ff0000]a[00ff00]b[-]c[-]d[s]e", runs);
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[1].color, glm::vec4(0, 1, 0, 1));
  EXPECT_EQ(runs[2].color, glm::vec4(1, 0, 0, 1));  // [-] goes back one level
  EXPECT_FALSE(runs[3].colored);
  EXPECT_TRUE(runs[4].strike);
}

class LabelTest : public UiTest {
 protected:
  rk::Label& MakeLabel(std::string text, rk::Label::Overflow overflow, glm::vec2 size = {100, 100}) {
    rk::Label& l = root.AddChild("lb").AddComponent<rk::Label>();
    l.SetFontSize(20);
    l.SetOverflow(overflow);
    l.SetSize(size);
    l.SetText(std::move(text));
    return l;
  }
  std::vector<std::string> DrawnTexts() {
    std::vector<std::string> out;
    for (const auto& t : engine.Frame().texts) out.push_back(t.text);
    return out;
  }
};

TEST_F(LabelTest, OverflowModes) {
  rk::Label& freely = MakeLabel("hello world\nab", rk::Label::Overflow::ResizeFreely);
  EXPECT_EQ(freely.Size(), glm::vec2(110, 50));

  rk::Label& grow = MakeLabel("one two three four", rk::Label::Overflow::ResizeHeight, {95, 10});
  EXPECT_EQ(grow.LineCount(), 3u);  // "one two" | "three" | "four"
  EXPECT_EQ(grow.Size(), glm::vec2(95, 75));
  grow.SetMaxWidth(200);  // under a maximum width the label takes the longest line's width
  EXPECT_EQ(grow.LineCount(), 1u);
  EXPECT_EQ(grow.Size(), glm::vec2(180, 25));

  rk::Label& shrink = MakeLabel("abcdefghij", rk::Label::Overflow::Shrink, {50, 25});
  EXPECT_EQ(shrink.Size(), glm::vec2(50, 25));
  EXPECT_LT(shrink.PrintedFontSize(), 20.f);
  EXPECT_LE(shrink.PrintedSize().x, 50.f);
  EXPECT_LE(shrink.PrintedSize().y, 25.f);

  // Room for two lines: wrapping breaks the word; without wrapping it stays whole and smaller.
  rk::Label& wraps = MakeLabel("abcdefghijkl", rk::Label::Overflow::Shrink, {60, 60});
  EXPECT_EQ(wraps.LineCount(), 2u);
  rk::Label& whole = MakeLabel("abcdefghijkl", rk::Label::Overflow::Shrink, {60, 60});
  whole.SetWrap(false);
  EXPECT_EQ(whole.LineCount(), 1u);
  EXPECT_LE(whole.PrintedSize().x, 60.f);
  EXPECT_LT(whole.PrintedFontSize(), wraps.PrintedFontSize());

  rk::Label& word = MakeLabel("abcdefghijkl", rk::Label::Overflow::ResizeHeight, {50, 10});
  EXPECT_EQ(word.LineCount(), 3u);  // a word wider than the line breaks between characters
}

TEST_F(LabelTest, TextWithoutSpacesFillsTheLineItGoesOnFrom) {
  // Ten code points to a line. Chinese and Japanese break before any character, so a sentence
  // after a coloured figure or a Latin word starts beside it; a Latin word still moves whole.
  struct Case {
    const char* text;
    std::vector<std::string> pieces;  // drawn, one per colour and line
  };
  const Case cases[] = {
      {"[ff0000]24[-]秒間すべてを自動でキャッチします。", {"24", "秒間すべてを自動", "でキャッチします。"}},
      {"abcdefgh 日本語", {"abcdefgh 日", "本語"}},
      {"abcdefghi 日本語", {"abcdefghi", "日本語"}},  // the line is full to its edge
      {"[ff0000]24[-]abcdefghi", {"24", "abcdefghi"}},
      // Thai breaks between letters, never before the vowel or tone mark drawn on one.
      {"กกิกิกิกิกิ", {"กกิกิกิกิ", "กิ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rk::Label& l = MakeLabel(c.text, rk::Label::Overflow::ResizeHeight, {100, 10});
    Step();
    EXPECT_EQ(DrawnTexts(), c.pieces);
    EXPECT_LE(l.PrintedSize().x, 100.f);
    l.GetGameObject().Destroy();
    Step();
  }
}

TEST_F(LabelTest, ThaiSentencesBreakBetweenWords) {
  // Thai puts no spaces between words; a line may end only where a word does. Ten code points
  // (marks included) to a 100-wide line.
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // ฉัน|รัก|ภาษา|ไทย: cut between clusters it would be "ฉันรัก" | "ภาษาไท" | "ย".
      {"ฉันรักภาษาไทย", 60, {"ฉันรัก", "ภาษา", "ไทย"}},
      // เก็บ|เหรียญ|ให้|ได้|มาก|ที่สุด
      {"เก็บเหรียญให้ได้มากที่สุด", 100, {"เก็บเหรียญ", "ให้ได้มาก", "ที่สุด"}},
      // A space between phrases is a break too; the words around it still do not split.
      {"แมวกินปลา ที่ตลาด", 70, {"แมวกิน", "ปลา ที่", "ตลาด"}},
      // Spaces a wrapped line ends with take no room and are not drawn.
      {"จับได้ 28 เหรียญ", 60, {"จับได้", "28", "เหรียญ"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    rk::Label& l = MakeLabel(c.text, rk::Label::Overflow::ResizeHeight, {c.width, 10});
    Step();
    EXPECT_EQ(DrawnTexts(), c.lines);
    EXPECT_LE(l.PrintedSize().x, c.width);
    l.GetGameObject().Destroy();
    Step();
  }
}

TEST(ClusterBreakerTest, BreaksBeforeClustersNeverAfterALeadingVowelOrBeforeAMark) {
  struct Case {
    const char* text;
    std::vector<std::size_t> breaks;  // code point indices a line may start at
  };
  const Case cases[] = {
      {"กิน", {2}},                    // the vowel above stays on its consonant
      {"เก็บ", {3}},                   // เ is written before the consonant it is read after
      {"แมว", {2}}, {"ที่สุด", {3, 5}},  // marks and tone stay put
      {"ab12", {}},                   // no Thai, no breaks
      {"กab", {1}},                   // Latin after Thai starts a cluster of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::size_t> breaks;
    rk::ClusterBreaker().Breaks(rk::DecodeUtf8(c.text), breaks);
    EXPECT_EQ(breaks, c.breaks);
  }
}

TEST_F(LabelTest, DrawsOneItemPerRunAndLineWithColoursAlignmentAndStrike) {
  rk::Label& l = MakeLabel("ab [ff0000]cd[-] [s]ef[/s]", rk::Label::Overflow::ResizeFreely);
  l.SetColor({0, 0, 1, 1});
  l.SetAlpha(0.5f);
  Step();
  EXPECT_THAT(DrawnTexts(), ::testing::ElementsAre("ab ", "cd", " ", "ef"));
  const auto& texts = engine.Frame().texts;
  EXPECT_EQ(texts[0].color, glm::vec4(0, 0, 1, 0.5f));
  EXPECT_EQ(texts[1].color, glm::vec4(1, 0, 0, 0.5f));
  EXPECT_TRUE(texts[3].strike);
  EXPECT_FLOAT_EQ(texts[1].origin.x - texts[0].origin.x, 30.f);
  // Centred on the object: the 80-wide line starts at -40, its top at 12.5.
  EXPECT_EQ(texts[0].origin, glm::vec2(-40, 12.5f));

  rk::Label& right = MakeLabel("a\nabc", rk::Label::Overflow::ResizeFreely);
  right.SetAlignment(rk::Label::Alignment::Right);
  Step();
  const auto& t = engine.Frame().texts;
  ASSERT_EQ(t.size(), 6u);
  EXPECT_FLOAT_EQ(t[4].origin.x, 5.f);  // "a" ends where "abc" ends
  EXPECT_FLOAT_EQ(t[4].origin.y - t[5].origin.y, 25.f);
}

TEST_F(LabelTest, WithMarkupOffTagsAreDrawnAsTheyStand) {
  rk::Label& l = MakeLabel("ab [ff0000]cd[-] [s]ef", rk::Label::Overflow::ResizeFreely);
  l.SetColor({0, 0, 1, 1});
  l.SetMarkup(false);
  Step();
  EXPECT_THAT(DrawnTexts(), ::testing::ElementsAre("ab [ff0000]cd[-] [s]ef"));
  EXPECT_EQ(engine.Frame().texts[0].color, glm::vec4(0, 0, 1, 1));
  EXPECT_FALSE(engine.Frame().texts[0].strike);
  EXPECT_EQ(l.PlainText(), "ab [ff0000]cd[-] [s]ef");
}

TEST_F(LabelTest, ARightToLeftLineLaysItsColoursOutFromTheRight) {
  MakeLabel("بمقدار [00ffff]18[-] أسرع", rk::Label::Overflow::ResizeFreely);
  MakeLabel("Lv.3 [00ffff]مسرح[-]", rk::Label::Overflow::ResizeFreely);
  Step();
  const auto& t = engine.Frame().texts;
  ASSERT_EQ(t.size(), 5u);
  // Reading from the right: the words, the number, the words after it.
  EXPECT_GT(t[0].origin.x, t[1].origin.x);
  EXPECT_GT(t[1].origin.x, t[2].origin.x);
  // A line that starts in Latin letters stays left to right.
  EXPECT_LT(t[3].origin.x, t[4].origin.x);
}

TEST_F(LabelTest, BoundLabelFollowsLanguageChanges) {
  auto& loc = rk::Localization::Shared();
  ASSERT_TRUE(loc.Merge("Key,English,Korean\nBase_Quit,Quit?,종료?\n"));
  loc.SetLanguage("English");
  rk::Label& l = MakeLabel("", rk::Label::Overflow::ResizeFreely);
  l.SetKey("Base_Quit");
  EXPECT_EQ(l.Text(), "Quit?");
  EXPECT_EQ(l.Size().x, 50.f);
  loc.SetLanguage("Korean");
  Step();
  EXPECT_THAT(DrawnTexts(), ::testing::ElementsAre("종료?"));
  EXPECT_EQ(l.Size().x, 30.f);
  l.SetKey("Base_Quit");  // bound again to the key it has: still following
  loc.SetLanguage("English");
  Step();
  EXPECT_THAT(DrawnTexts(), ::testing::ElementsAre("Quit?"));
  EXPECT_EQ(l.Size().x, 50.f);
  l.SetText("literal");  // unbinds
  loc.SetLanguage("Korean");
  EXPECT_EQ(l.Text(), "literal");
  l.SetKey("Base_Quit");  // and binds again
  EXPECT_EQ(l.Text(), "종료?");
}

TEST_F(LabelTest, StartAndEndTakeTheSidesOfTheLanguagesDirection) {
  auto& loc = rk::Localization::Shared();
  loc.Clear();
  // The direction comes from most of a language's texts: one Arabic text opening with Latin
  // letters does not make the language left to right.
  ASSERT_TRUE(loc.Merge("Key,English,Arabic\nA,Name,اسم\nB,Detail,تفاصيل\nC,Level,Lv.3 مستوى\n"));
  using A = rk::Label::Alignment;
  struct Case {
    A alignment;
    const char* language;
    A resolved;
    float x;  // where the 20-wide "ab" starts in the 100-wide box centred on 0
  };
  const Case cases[] = {
      {A::Start, "English", A::Left, -50.f},   {A::Start, "Arabic", A::Right, 30.f},
      {A::End, "English", A::Right, 30.f},     {A::End, "Arabic", A::Left, -50.f},
      {A::Left, "Arabic", A::Left, -50.f},     {A::Right, "Arabic", A::Right, 30.f},
      {A::Center, "Arabic", A::Center, -10.f},
  };
  rk::Label& l = MakeLabel("ab", rk::Label::Overflow::Shrink, {100, 40});
  for (const Case& c : cases) {
    loc.SetLanguage(c.language);
    l.SetAlignment(c.alignment);
    Step();
    EXPECT_EQ(l.ResolvedAlignment(), c.resolved) << static_cast<int>(c.alignment) << " " << c.language;
    ASSERT_EQ(engine.Frame().texts.size(), 1u);
    EXPECT_FLOAT_EQ(engine.Frame().texts[0].origin.x, c.x)
        << static_cast<int>(c.alignment) << " " << c.language;
  }
  l.SetAlignment(A::Start);
  loc.Clear();
  EXPECT_EQ(l.ResolvedAlignment(), A::Left);  // an empty table reads left to right
}

TEST_F(UiTest, GridAndTableLayOutActiveChildren) {
  rk::GameObject& g = root.AddChild("grid");
  rk::Grid& grid = g.AddComponent<rk::Grid>();
  grid.SetCell({100, 50});
  grid.SetMaxPerLine(2);
  for (const char* name : {"c0", "c1", "c2", "c3", "c4"}) g.AddChild(name);
  g.Child(1).SetActive(false);
  grid.Reposition();
  EXPECT_EQ(g.Child(2).LocalPosition(), glm::vec3(100, 0, 0));
  EXPECT_EQ(g.Child(4).LocalPosition(), glm::vec3(100, -50, 0));
  EXPECT_EQ(grid.Extent(), glm::vec2(200, 100));

  rk::GameObject& t = root.AddChild("table");
  rk::Table& table = t.AddComponent<rk::Table>();
  table.SetColumns(2);
  table.SetPadding({10, 5});
  const glm::vec2 sizes[] = {{40, 20}, {60, 30}, {50, 10}};
  for (const glm::vec2 s : sizes) t.AddChild("w").AddComponent<rk::Widget>().SetSize(s);
  table.Reposition();
  // Centre-pivot widgets: placed so that their top-left corners meet the cell corners.
  EXPECT_EQ(t.Child(1).LocalPosition(), glm::vec3(50 + 10 + 30, -15, 0));
  EXPECT_EQ(t.Child(2).LocalPosition(), glm::vec3(25, -30 - 5 - 5, 0));
  EXPECT_EQ(table.Extent(), glm::vec2(50 + 10 + 60, 30 + 5 + 10));
}

TEST_F(UiTest, ProgressBarAndSlider) {
  rk::Sprite& bar = MakeSprite("bar", root, {0, 0}, {200, 20});
  rk::Sprite& fill = MakeSprite("fill", bar.GetGameObject(), {0, 0}, {200, 20}, 1);
  fill.SetFillMode(rk::Sprite::FillMode::Horizontal);
  rk::ProgressBar& progress = bar.GetGameObject().AddComponent<rk::ProgressBar>();
  progress.SetForeground(&fill, 200);
  std::vector<float> heard;
  progress.AddOnChange([&](float v) { heard.push_back(v); });
  progress.SetValue(2.f);
  progress.SetValue(1.f);
  EXPECT_FLOAT_EQ(fill.FillAmount(), 1.f);
  rk::Slider& slider = bar.GetGameObject().AddComponent<rk::Slider>();
  slider.SetSteps(5);
  Tap({-40, 0});  // 30 % along, snapped to the nearest quarter
  EXPECT_FLOAT_EQ(progress.Value(), 0.25f);
  EXPECT_THAT(heard, ::testing::ElementsAre(1.f, 0.25f));
}

}  // namespace uitest
