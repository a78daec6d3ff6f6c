// Text in every language: runs by script, fonts that have every glyph, measuring and caching.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "SdlSuite.h"
#include "engine/Resources.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/text/Csv.h"
#include "engine/text/Localization.h"
#include "engine/text/Script.h"

namespace {

using rk::FontFamily;

TEST(ScriptTest, SplitsRunsByFamilyInVisualOrder) {
  struct Case {
    const char* text;
    std::vector<std::pair<FontFamily, std::string>> runs;
  };
  const Case cases[] = {
      {"Coins 1,250", {{FontFamily::Sans, "Coins 1,250"}}},
      {"Ünïcödé Ελλάδα Россия", {{FontFamily::Sans, "Ünïcödé Ελλάδα Россия"}}},
      {"Lv.3 영웅", {{FontFamily::Sans, "Lv.3 "}, {FontFamily::Cjk, "영웅"}}},
      {"コイン 100", {{FontFamily::Cjk, "コイン "}, {FontFamily::Sans, "100"}}},
      {"สวัสดี!", {{FontFamily::Thai, "สวัสดี!"}}},
      {"🐱 Cat", {{FontFamily::Emoji, "🐱 "}, {FontFamily::Sans, "Cat"}}},
      // Right to left: the Arabic run stays whole, the number comes first on screen (to its left).
      {"المستوى 12", {{FontFamily::Sans, "12"}, {FontFamily::Arabic, "المستوى "}}},
      // Brackets between a number and Arabic read right to left with the Arabic, mirrored so that
      // they open where the reading starts; a number after Latin letters stays with them, and so
      // does what sits between them.
      {"25 (3ث)",
       {{FontFamily::Arabic, "ث("},
        {FontFamily::Sans, "3"},
        {FontFamily::Arabic, " )"},
        {FontFamily::Sans, "25"}}},
      {"المستوى Lv.12", {{FontFamily::Sans, "Lv.12"}, {FontFamily::Arabic, "المستوى "}}},
      // Separators inside a number keep it whole, so its digits are not swapped around them.
      {"امتلك 1,000 عملة.",
       {{FontFamily::Arabic, " عملة."}, {FontFamily::Sans, "1,000"}, {FontFamily::Arabic, "امتلك "}}},
      {"2.5 ث", {{FontFamily::Arabic, " ث"}, {FontFamily::Sans, "2.5"}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    const auto runs = rk::SplitRuns(c.text);
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (std::size_t i = 0; i < runs.size(); ++i) {
      EXPECT_EQ(runs[i].family, c.runs[i].first) << c.text << " run " << i;
      EXPECT_EQ(runs[i].utf8, c.runs[i].second) << c.text << " run " << i;
    }
  }
}

TEST(ScriptTest, BrokenUtf8BecomesReplacementCharacters) {
  const std::u32string decoded = rk::DecodeUtf8(
      "a\xC3"
      "b\xF0\x9F");
  EXPECT_EQ(decoded, (std::u32string{U'a', 0xFFFD, U'b', 0xFFFD, 0xFFFD}));
  EXPECT_EQ(rk::EncodeUtf8(rk::DecodeUtf8("Grüße 世界 🐱")), "Grüße 世界 🐱");
}

class FontTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { rktest::SdlSuite::Open(); }
  static void TearDownTestSuite() {
    rktest::SdlSuite::Close();
    rk::Localization::Shared().SetLanguage("");
  }
  // Code points of `text` that the font chosen for them cannot draw.
  static std::u32string Missing(const std::string& text) {
    std::u32string missing;
    for (const rk::ScriptRun& run : rktest::SdlSuite::Fonts().Runs(text))
      for (const char32_t c : rk::DecodeUtf8(run.utf8))
        if (c != U'\n' && c != 0x200B && c != 0xFE0F && !rktest::SdlSuite::Fonts().Provides(run.family, c))
          missing.push_back(c);
    return missing;
  }
  static std::string Hex(const std::u32string& s) {
    std::string out;
    char buffer[16];
    for (const char32_t c : s) {
      std::snprintf(buffer, sizeof buffer, "U+%04X ", static_cast<unsigned>(c));
      out += buffer;
    }
    return out;
  }
};

// One label per language, in its own script.
const std::pair<const char*, const char*> kSamples[] = {
    {"English", "Level up! Coins per second"},
    {"Korean", "레벨 업! 초당 코인 획득"},
    {"Japanese", "レベルアップ！毎秒のコイン獲得"},
    {"ChineseSimplified", "升级！每秒获得金币"},
    {"ChineseTraditional", "升級！每秒獲得金幣"},
    {"French", "Niveau supérieur ! Pièces par seconde"},
    {"German", "Stufe erhöht! Münzen pro Sekunde, Größe"},
    {"Thai", "เลเวลอัป! เหรียญต่อวินาที"},
    {"Spanish", "¡Subir de nivel! Monedas por segundo, año"},
    {"Italian", "Livello superiore! Monete al secondo, città"},
    {"Portuguese", "Subir de nível! Moedas por segundo, ação"},
    {"Polish", "Awans! Monety na sekundę, źdźbło"},
    {"Russian", "Новый уровень! Монет в секунду"},
    {"Arabic", "ارتفاع المستوى! عملات في الثانية 120"},
    {"Turkish", "Seviye atladı! Saniye başına altın, ığüşöç"},
};

TEST_F(FontTest, EveryLanguageHasEveryGlyphAndDraws) {
  for (const auto& [language, text] : kSamples) {
    rk::Localization::Shared().SetLanguage(language);
    EXPECT_EQ(Missing(text), U"") << language << ": " << Hex(Missing(text));
    EXPECT_GT(rktest::SdlSuite::Fonts().LineWidth(text, 32.f), 100.f) << language;
  }
}

TEST_F(FontTest, EveryLocalisedTextHasEveryGlyph) {
  // Each table's language column, checked with the face that language selects.
  for (const std::string& path : rk::Resources::List("CSV/Localization")) {
    const auto text = rk::Resources::LoadText(path);
    ASSERT_TRUE(text) << path;
    const auto rows = rk::ParseCsv(*text);
    if (rows.empty()) continue;
    for (std::size_t col = 1; col < rows[0].size(); ++col) {
      rk::Localization::Shared().SetLanguage(rows[0][col]);
      int reported = 0;
      for (std::size_t r = 1; r < rows.size() && reported < 5; ++r) {
        if (col >= rows[r].size()) continue;
        const std::u32string missing = Missing(rows[r][col]);
        if (missing.empty()) continue;
        ADD_FAILURE() << path << " " << rows[0][col] << " " << rows[r][0] << ": " << Hex(missing);
        ++reported;
      }
    }
  }
}

TEST_F(FontTest, CjkFaceFollowsTheLanguage) {
  rk::Localization::Shared().SetLanguage("Japanese");
  const auto jp = rktest::SdlSuite::Fonts().File(FontFamily::Cjk);
  rk::Localization::Shared().SetLanguage("ChineseTraditional");
  const auto tc = rktest::SdlSuite::Fonts().File(FontFamily::Cjk);
  EXPECT_FALSE(jp.path.empty());
  EXPECT_TRUE(jp.path != tc.path || jp.index != tc.index);
}

TEST_F(FontTest, WidthGrowsWithTextAndSize) {
  const float a = rktest::SdlSuite::Fonts().LineWidth("Coin", 24.f);
  EXPECT_GT(rktest::SdlSuite::Fonts().LineWidth("Coins", 24.f), a);
  EXPECT_NEAR(rktest::SdlSuite::Fonts().LineWidth("Coin", 48.f), 2.f * a, a * 0.1f);
  EXPECT_EQ(rktest::SdlSuite::Fonts().LineWidth("", 24.f), 0.f);
  EXPECT_GT(rktest::SdlSuite::Fonts().LineWidth("🐱", 24.f), 12.f);  // the bitmap emoji is scaled to the line
}

TEST_F(FontTest, RunCacheStaysWithinItsBudget) {
  rk::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  rk::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_NE(renderer, nullptr);
  {
    rk::sdl::TextRenderer cache(renderer.get(), rktest::SdlSuite::Fonts(), 200000);
    for (int i = 0; i < 200; ++i) {
      const auto run = cache.Get({FontFamily::Sans, "Label number " + std::to_string(i), false}, 32);
      ASSERT_NE(run.texture, nullptr);
      EXPECT_LE(cache.CachedBytes(), 200000u);
    }
    EXPECT_LT(cache.CachedRuns(), 200u);
    // The same run again is the same texture (a hit), not a new one.
    const auto a = cache.Get({FontFamily::Sans, "again", false}, 20);
    EXPECT_EQ(cache.Get({FontFamily::Sans, "again", false}, 20).texture, a.texture);
  }
}

TEST_F(FontTest, RunsNotDrawnForAWhileAreLetGoWhileDrawnOnesStay) {
  rk::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  rk::sdl::Renderer renderer(SDL_CreateSoftwareRenderer(surface.get()));
  ASSERT_NE(renderer, nullptr);
  std::uint64_t now = 0;
  rk::sdl::TextRenderer cache(renderer.get(), rktest::SdlSuite::Fonts(), 16u << 20, [&now] { return now; });
  // A counter ticking up once a second beside a title drawn every frame, for a minute.
  const rk::ScriptRun title{FontFamily::Sans, "Coins", false};
  for (int second = 0; second < 60; ++second, now += 1000) {
    cache.Get(title, 32);
    cache.Get({FontFamily::Sans, std::to_string(1000 + second), false}, 32);
  }
  const std::size_t kept = cache.CachedRuns();
  EXPECT_LE(kept, 2u + rk::sdl::TextRenderer::kUnusedFor / 1000) << "only the last seconds' counts";
  const auto first = cache.Get(title, 32).texture;
  now += 1000;
  EXPECT_EQ(cache.Get(title, 32).texture, first) << "a run drawn all along stays";
}

}  // namespace
