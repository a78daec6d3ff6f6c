// Sprites from recipes: the catalogue's format, the painter, and that every sprite the game
// names has a recipe whose glyphs the emoji font has.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "engine/Resources.h"
#include "engine/art/SpriteRecipe.h"
#include "engine/backend/sdl/FontLibrary.h"
#include "engine/text/Csv.h"
#include "engine/text/Script.h"

namespace {

// A bad row is dropped and reported without ending the parse. The emoji field is quoted because
// its placements hold commas; a semicolon parts them, and one without numbers after an @ is
// accepted too.
TEST(SpriteCatalogueTest, ReadsRowsAndReportsTheBadOnes) {
  std::vector<std::string> errors;
  const auto cat = rk::SpriteCatalogue::Parse(
      "name,width,height,shape,fill,fill2,accent,outline,outline_width,radius,shadow,slice,emoji\n"
      "ok,10,20,circle,#ff000080,,,#000000,2,,,,\"🐱@0.5,0.4,0.6;⭐\"\n"
      "no_size,,20,rect\n"
      "bad_shape,10,10,blob\n"
      "bad_colour,10,10,rect,red\n"
      "bad_emoji,10,10,,,,,,,,,,🐱@x,y\n"
      "shadow_too_big,10,10,rect,#ffffff,,,,,,10\n"
      "huge_emoji,10,10,rect,,,,,,,,,\"🐱@0.5,0.5,100000\"\n"
      "far_emoji,10,10,rect,,,,,,,,,\"🐱@1e30,0.5,0.5\"\n"
      "huge_slice,10,10,rect,,,,,,,,1e30\n"
      "ok,5,5,rect\n",
      &errors);
  ASSERT_EQ(cat.Recipes().size(), 1u);
  const rk::SpriteRecipe* r = cat.Find("ok");
  ASSERT_NE(r, nullptr);
  // Width 10 also shows that the first of the two rows named ok is kept; the later one has width
  // 5.
  EXPECT_EQ(r->width, 10);
  EXPECT_EQ(r->shape, rk::SpriteShape::Circle);
  // The last two digits of #ff000080 are alpha: 0x80 = 128.
  EXPECT_NEAR(r->fill->a, 128.f / 255.f, 1e-6f);
  ASSERT_EQ(r->emoji.size(), 2u);
  EXPECT_EQ(r->emoji[0].center, glm::vec2(0.5f, 0.4f));
  EXPECT_EQ(r->emoji[1].glyph, "⭐");
  EXPECT_EQ(errors.size(), 9u);  // eight bad rows and the duplicate
}

// Rows may stop early, leaving the later columns unset. Pixels are read as At(x, y)[channel], with
// the channels in red, green, blue, alpha order.
TEST(SpritePainterTest, ShapesCoverWhatTheyShould) {
  const auto cat = rk::SpriteCatalogue::Parse(
      "name,width,height,shape,fill,fill2,accent,outline,outline_width,radius,shadow,slice,emoji\n"
      "disc,40,40,circle,#ff0000\n"
      "grad,10,40,rect,#000000,#ffffff\n"
      "ring,40,40,ring,#00ff00,,,,,6\n");
  const rk::Image disc = rk::PaintSprite(*cat.Find("disc"), nullptr);
  EXPECT_EQ(disc.At(20, 20)[3], 255);
  EXPECT_EQ(disc.At(20, 20)[0], 255);
  EXPECT_EQ(disc.At(1, 1)[3], 0);  // the corner is outside the circle
  const rk::Image grad = rk::PaintSprite(*cat.Find("grad"), nullptr);
  // The fill runs to fill2 along the height: row 1 is at about 1.5 / 40 * 255 = 10 and row 38 at
  // about 38.5 / 40 * 255 = 245, so the bounds leave some room.
  EXPECT_LT(grad.At(5, 1)[0], 20);
  EXPECT_GT(grad.At(5, 38)[0], 235);
  const rk::Image ring = rk::PaintSprite(*cat.Find("ring"), nullptr);
  EXPECT_EQ(ring.At(20, 20)[3], 0);   // hollow
  EXPECT_GT(ring.At(20, 2)[3], 200);  // the band
  const rk::Image checker = rk::PlaceholderImage(32, 32);
  EXPECT_EQ(checker.At(0, 0)[0], 255);
  EXPECT_EQ(checker.At(0, 0)[2], 255);
  EXPECT_EQ(checker.At(0, 0)[1], 0);
}

TEST(SpritePainterTest, ResizeKeepsColourAtTransparentEdges) {
  rk::Image img(4, 4);
  img.Blend(0, 0, {1.f, 0.f, 0.f, 1.f}, 1.f);  // one red pixel, the rest clear
  // Each result pixel averages four. The red one has weight 1 and the three clear ones 0: alpha is
  // 255 / 4 = 64, while colour weighted by alpha stays 255. A plain average would darken the red
  // to 64 as well.
  const rk::Image half = rk::Resize(img, 2, 2);
  EXPECT_EQ(half.At(0, 0)[0], 255);  // premultiplied: still fully red, only less opaque
  EXPECT_NEAR(half.At(0, 0)[3], 64, 1);
}

// Names the game's code and tables use, found in the source tree and the data tables.
std::set<std::string> UsedSpriteNames() {
  // A set, so a name found by several scans is checked once and the missing names come out sorted.
  std::set<std::string> names;
  // Families the game builds by number.
  auto family = [&](const char* prefix, int from, int to, int width) {
    for (int i = from; i <= to; ++i) {
      std::ostringstream s;
      // setw holds for the next output only, so it must follow the prefix to pad just the number:
      // pic_staff, 1 and width 3 give pic_staff001.
      s << prefix << std::setw(width) << std::setfill('0') << i;
      names.insert(s.str());
    }
  };
  family("pic_staff", 1, 15, 3);
  family("character_staff_", 1, 15, 3);
  family("character_boss_", 1, 5, 3);
  family("img_building", 1, 16, 3);
  family("Field/bg_", 1, 6, 3);
  family("Album/album_boss", 1, 5, 2);
  for (const char* n : {"character_hero",
                        "icon_coin_s",
                        "icon_ruby",
                        "icon_contract",
                        "img_list_bg01",
                        "img_list_bg02",
                        "pic_hero",
                        "pic_shop_coin",
                        "pic_shop_ruby",
                        "pic_shop_reset",
                        "pic_skill_auto",
                        "pic_skill_sizeup",
                        "pic_skill_speedup",
                        "pic_skill_coinup",
                        "pic_skill_revive",
                        "pic_skill_thiefstop",
                        "BeltCoin",
                        "BeltCoin2",
                        "BeltCoin3",
                        "BeltCoin4",
                        "BeltCat",
                        "BeltRuby",
                        "BeltBomb",
                        "BeltBooster",
                        "BeltPoison",
                        "Album/album_building",
                        "Album/album_buildingsky",
                        "Album/album_cat5",
                        "Album/album_cat10",
                        "Album/album_rich",
                        "Album/album_thief",
                        "Album/album_combo",
                        "Album/album_spaceship",
                        "Album/album_king"})
    names.insert(n);
  // Sprite columns of the item tables.
  for (const std::string& path : rk::Resources::List("CSV/Data")) {
    const auto rows = rk::ParseCsv(rk::Resources::LoadText(path).value_or(""));
    if (rows.empty()) continue;
    for (std::size_t c = 0; c < rows[0].size(); ++c) {
      if (rows[0][c] != "IconName" && rows[0][c] != "SpriteName" && rows[0][c] != "IconLockName") continue;
      // Starts past the header row. Rows can be shorter than the header, hence the test of c
      // before the cell is read.
      for (std::size_t r = 1; r < rows.size(); ++r)
        if (c < rows[r].size() && !rows[r][c].empty()) names.insert(rows[r][c]);
    }
  }
  // Sprites of the particle effect presets.
  for (const std::string& path : rk::Resources::List("effects")) {
    const std::string text = rk::Resources::LoadText(path).value_or("");
    // The colon keeps the search to keys, so a value "sprite" or a longer key is not taken.
    const std::string key = "\"sprite\":";
    for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
      const std::size_t open = text.find('"', at + key.size());
      // npos + 1 wraps to 0 and would search from the start of the text, so a missing opening
      // quote is passed on as npos, and the one test of close covers both.
      const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
      if (close != std::string::npos) names.insert(text.substr(open + 1, close - open - 1));
    }
  }
  // Literal names handed to sprites in the code: SetSpriteName("x"), .sprite = "x", and the
  // preview scene's AddSprite(parent, "object", "x", ...).
  const std::filesystem::path src = rk::Resources::Root().parent_path() / "src";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file() || (entry.path().extension() != ".cpp" && entry.path().extension() != ".h"))
      continue;
    std::ifstream in(entry.path());
    // The extra parentheses round the first iterator make this a variable; without them it would
    // declare a function.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The n-th string literal after `at`, if it comes before the end of the statement.
    auto literal = [&](std::size_t at, int n) -> std::string {
      // If neither character follows, end is npos, the largest size_t, so open > end is never true
      // and the limit drops away.
      const std::size_t end = text.find_first_of(";)", at);
      // In AddSprite(parent, "object", "x") with n = 2, the first pass skips object and the second
      // returns x.
      for (int i = 0; i < n; ++i) {
        const std::size_t open = text.find('"', at);
        const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
        if (close == std::string::npos || open > end) return {};
        if (i + 1 == n) return text.substr(open + 1, close - open - 1);
        // Moves past the closing quote, or the next find would take it for an opening one.
        at = close + 1;
      }
      return {};
    };
    const std::pair<const char*, int> markers[] = {
        {"SetSpriteName(", 1}, {".sprite = ", 1}, {"AddSprite(", 2}};
    for (const auto& [marker, n] : markers)
      for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
        const std::size_t after = at + std::strlen(marker);
        // Without this, a call such as SetSpriteName(Pick("x")) would yield x as a sprite name. It
        // does not apply to AddSprite, where the parent comes before the literals.
        if (n == 1 && (after >= text.size() || text[after] != '"')) continue;  // not a literal name
        const std::string name = literal(after, n);
        // A brace can mark a pattern to be filled in later, not a finished name.
        if (!name.empty() && name.find('{') == std::string::npos) names.insert(name);
      }
  }
  return names;
}

TEST(SpriteCoverageTest, EverySpriteTheGameNamesHasARecipe) {
  std::vector<std::string> errors;
  const auto cat = rk::SpriteCatalogue::Load(&errors);
  // Compared with an empty list, not tested with empty(), so that a failure prints the messages.
  EXPECT_EQ(errors, std::vector<std::string>{});
  std::vector<std::string> missing;
  for (const std::string& name : UsedSpriteNames())
    if (!cat.Find(name)) missing.push_back(name);
  std::string list;
  for (const auto& m : missing) list += " " + m;
  EXPECT_TRUE(missing.empty()) << "sprites without a recipe in sprites.csv:" << list;
}

TEST(SpriteCoverageTest, EveryEmojiOfTheCatalogueIsInTheEmojiFont) {
  rk::sdl::Libraries libraries;
  rk::sdl::FontLibrary fonts;
  const auto cat = rk::SpriteCatalogue::Load();
  // With no recipes the loops would pass without checking anything.
  ASSERT_FALSE(cat.Recipes().empty());
  for (const rk::SpriteRecipe& r : cat.Recipes())
    for (const rk::EmojiPlacement& e : r.emoji)
      for (const char32_t c : rk::DecodeUtf8(e.glyph)) {
        // The check is by single code point: a joined emoji needs its parts in the font, which
        // does not prove that the font joins them.
        if (c == 0xFE0F || c == 0x200D) continue;  // presentation selector, joiner
        EXPECT_TRUE(fonts.Provides(rk::FontFamily::Emoji, c)) << r.name << ": " << e.glyph;
      }
}

}  // namespace
