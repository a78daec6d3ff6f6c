// The shipped localisation tables: one file per language, every key of the English source in
// every language, with the same placeholders and colour markup.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Defines.h"
#include "core/GlobalOption.h"
#include "engine/Resources.h"
#include "engine/text/Localization.h"

namespace {

using rusket::Defines;
using rusket::GlobalOption;

// The names returned here do three jobs: file name under the table folder, column header inside
// that file, and suffix of the parametrised test.
std::vector<std::string> GameLanguages() {
  std::vector<std::string> out;
  // The member with value 0 is left out, so no table is asked for under its name.
  for (const rk::EnumMember& m : rk::EnumMembers<GlobalOption::Language>())
    if (m.value != 0) out.emplace_back(m.name);
  return out;
}

// The path carries no extension; messages that want to show the real file name add ".csv"
// themselves.
std::string TablePath(std::string_view language) {
  return std::string(GlobalOption::kTableFolder) + "/" + std::string(language);
}

// The table of one file, or nullopt when the file is missing.
std::optional<rk::Localization> LoadTable(std::string_view language) {
  const auto text = rk::Resources::LoadText(TablePath(language));
  // Only text that cannot be loaded gives nullopt. Whether the content is usable is for the
  // callers to check, through Keys() or Languages().
  if (!text) return std::nullopt;
  rk::Localization table;
  table.Merge(*text);
  return table;
}

// Placeholders ("{0}", "{1:#,##0}") and colour marks ("[ffcc00]", "[-]") a translation must keep.
std::vector<std::string> Marks(const std::string& text) {
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  auto isHex = [&](char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
  std::vector<std::string> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A digit must follow the brace, so text such as "{name}" is not a mark. The format part
    // belongs to the mark: "{1}" and "{1:#,##0}" count as different.
    if (text[i] == '{' && i + 1 < text.size() && isDigit(text[i + 1])) {
      const std::size_t close = text.find('}', i);
      // A brace that is never closed adds nothing, which makes a translation that lost its "}"
      // differ from the English.
      if (close != std::string::npos) out.push_back(text.substr(i, close - i + 1));
    } else if (text.compare(i, 3, "[-]") == 0) {
      out.emplace_back("[-]");
    } else if (text[i] == '[' && i + 7 < text.size() && text[i + 7] == ']' &&
               std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                           text.begin() + static_cast<std::ptrdiff_t>(i) + 7, isHex)) {
      out.push_back(text.substr(i, 8));
    }
  }
  // Word order differs between languages, so marks are compared as a sorted list: moving "{1}"
  // before "{0}" is allowed, dropping or doubling one is not.
  std::sort(out.begin(), out.end());
  return out;
}

// Keeps failure messages readable: with 31 items and the default limit, 30 are written out,
// followed by ", ... (31 in all)".
std::string Join(const std::vector<std::string>& items, std::size_t limit = 30) {
  std::string out;
  for (std::size_t i = 0; i < items.size() && i < limit; ++i) out += (i ? ", " : "") + items[i];
  if (items.size() > limit) out += ", ... (" + std::to_string(items.size()) + " in all)";
  return out;
}

// Loaded on the first call and shared by the tests of this process. A missing file gives an empty
// table instead of a failure here, so EnglishTable.HoldsEveryKeyTheGameBuilds asserts that there
// are keys.
const rk::Localization& English() {
  static const rk::Localization table = [] {
    auto t = LoadTable("English");
    return t ? std::move(*t) : rk::Localization{};
  }();
  return table;
}

// Every key the code builds: the plain text keys and each family with the IDs the game uses.
std::vector<std::string> KeysTheGameUses() {
  std::vector<std::string> keys;
  for (const rk::EnumMember& m : rk::EnumMembers<Defines::CSV>()) {
    const auto csv = static_cast<Defines::CSV>(m.value);
    // The position in the enum decides: members before Name_Map_Lock_Detail are complete keys,
    // while those from it onward are left to the calls below. A member added in that later part is
    // not checked until it gets a call of its own.
    if (csv < Defines::CSV::Name_Map_Lock_Detail) keys.push_back(Defines::CSVFormat(csv));
  }
  // Fills the one placeholder of a CSV format with each ID, both ends included: AllyName from 1 to
  // 15 adds fifteen keys.
  auto family = [&](Defines::CSV csv, int from, int to) {
    for (int id = from; id <= to; ++id) keys.push_back(rusket::Format(Defines::CSVFormat(csv), id));
  };
  // The same for formats written out as literals instead of taken from Defines::CSV.
  auto series = [&](std::string_view format, int from, int to) {
    for (int id = from; id <= to; ++id) keys.push_back(rusket::Format(format, id));
  };
  family(Defines::CSV::AllyName, 1, 15);
  family(Defines::CSV::SkillName, 1, 6);
  family(Defines::CSV::SkillDetail, 1, 6);
  family(Defines::CSV::SkillDetailPreview, 1, 6);
  family(Defines::CSV::MapName, 1, 6);
  family(Defines::CSV::Name_Map_Lock_Detail, 2, 6);  // field 1 is never locked
  family(Defines::CSV::Talk_Hire, 1, 15);
  family(Defines::CSV::Achievement_Name, 1, 20);
  family(Defines::CSV::Achievement_Detail, 1, 20);
  // ID 0 takes part in the talk keys but has no illness line, so this loop adds 16 + 16 + 15 = 47
  // keys.
  for (int id = 0; id <= 15; ++id) {
    keys.push_back(rusket::Format(Defines::CSVFormat(Defines::CSV::Talk_Ally), id, 0));
    keys.push_back(rusket::Format(Defines::CSVFormat(Defines::CSV::Talk_Event), id, 1));  // a bomb
    if (id > 0)
      keys.push_back(rusket::Format(Defines::CSVFormat(Defines::CSV::Talk_Event), id, 2));  // illness
  }
  series("Name_Map{0}_Detail", 1, 6);
  series("AlbumNews_Title{0}", 1, 44);
  series("Statistics_Name{0}", 1, 20);
  // Stands apart from the series above, which ends at 20; number 21 is not asked for.
  keys.push_back("Statistics_Name22");
  series("Detail_Buff{0}", 2, 5);
  // Building 0 needs only a detail text, so the two series below start at 1.
  keys.push_back("Name_Build0_Detail");
  series("Name_Build{0}", 1, 16);
  series("Name_Build{0}_Detail", 1, 16);
  series("Name_Costume{0}", 1, 10);
  series("Name_Costume{0}_Detail", 1, 10);
  series("Game_HireLock_Detail{0}", 11, 15);
  series("Game_Boss_Title{0}", 11, 15);
  series("Game_Boss_Talk{0}", 11, 15);
  for (const char* tab : {"Skill", "Supporter", "Costume", "Build", "Field", "Store"})
    keys.push_back(std::string("Tooltip_Tab_") + tab);
  keys.push_back("Game_Lotto_Text5");
  return keys;
}

TEST(EnglishTable, HoldsEveryKeyTheGameBuilds) {
  // Stops the test here, as an empty table would otherwise report every key as lacking.
  ASSERT_FALSE(English().Keys().empty()) << TablePath("English") << " is missing or empty";
  std::vector<std::string> missing;
  // An empty text counts as missing, so a key with a blank English cell fails as well.
  for (const std::string& key : KeysTheGameUses())
    if (English().Get(key, "English").empty()) missing.push_back(key);
  EXPECT_TRUE(missing.empty()) << "English lacks: " << Join(missing);
}

TEST(EnglishTable, TextsTheCodeFillsCarryTheirPlaceholders) {
  // The lists must be in sorted order and complete, because they are compared whole with the
  // sorted result of Marks. A second "{0}" in one text would fail too.
  const std::map<std::string, std::vector<std::string>> expected{
      {"Game_Lotto_Text5", {"{0}"}},
      {"Game_LevelNeed", {"{0}"}},
      {"Name_Store_Ruby", {"{0}"}},
      {"Game_Coin_Bonus", {"{0}"}},
      {"Game_Build_LevelNotice", {"{0}", "{1}"}},
      {"Game_Notification_Poison", {"{0}"}},
      {"Detail_Skill1", {"{0}", "{1}"}},
      {"Detail_Skill2", {"{0}", "{1}"}},
      {"Detail_Skill3", {"{0}", "{1}", "{2}"}},
      {"Detail_Skill4", {"{0}", "{1}", "{2}"}},
      {"Detail_Skill5", {"{0}", "{1}", "{2}"}},
      {"Game_HireLock_Detail11", {"{0}"}},
  };
  for (const auto& [key, placeholders] : expected) {
    std::vector<std::string> found;
    // Marks also returns colour marks; those begin with "[" and are dropped, so colours may change
    // without touching this table.
    for (const std::string& mark : Marks(English().Get(key, "English")))
      if (mark.front() == '{') found.push_back(mark);
    EXPECT_EQ(found, placeholders) << key;
  }
}

// Catalogue tables name their texts by key; each of those keys needs a text.
TEST(EnglishTable, HoldsTheKeysOfTheCatalogueTables) {
  int tables = 0;
  std::vector<std::string> missing;
  for (const char* name : {"Costume", "Field", "Build"}) {
    const auto text = rk::Resources::LoadText(std::string("CSV/Data/Rusket Table - ") + name);
    // A table that is absent is passed over. The test is skipped only when none of the three could
    // be read.
    if (!text) continue;
    ++tables;
    rk::Localization rows;  // reads the table as key + columns, which is all this check needs
    rows.Merge(*text);
    for (const std::string& id : rows.Keys())
      for (const char* column : {"NameKey", "DetailKey"}) {
        // An empty cell names no text and is ignored; a filled one must be a key of the English
        // table.
        const std::string key = rows.Get(id, column);
        if (!key.empty() && !English().Has(key)) missing.push_back(std::string(name) + " " + id + ": " + key);
      }
  }
  if (tables == 0) GTEST_SKIP() << "no catalogue tables under CSV/Data";
  EXPECT_TRUE(missing.empty()) << "English lacks: " << Join(missing);
}

// Translations arrive one file per language; until all fifteen are there this test names the
// missing ones.
TEST(LocalizationFiles, EveryGameLanguageHasItsFile) {
  // Fails for absent files, whereas the per-language test below only skips them, so a gap is
  // reported as a failure once.
  std::vector<std::string> missing;
  for (const std::string& language : GameLanguages())
    if (!rk::Resources::LoadText(TablePath(language))) missing.push_back(language);
  EXPECT_TRUE(missing.empty()) << "no table for: " << Join(missing)
                               << " (each language is its own file under " << GlobalOption::kTableFolder
                               << ")";
}

// The parameter is a language name; each language is a test of its own, so one bad table does not
// hide the results of the others.
class LanguageTable : public ::testing::TestWithParam<std::string> {};

TEST_P(LanguageTable, TranslatesEveryEnglishKeyKeepingPlaceholdersAndMarkup) {
  const std::string& language = GetParam();
  const auto table = LoadTable(language);
  if (!table)
    GTEST_SKIP() << TablePath(language)
                 << ".csv is missing (LocalizationFiles.EveryGameLanguageHasItsFile fails for it)";
  // The file must hold exactly one text column, named after the language. The test stops
  // otherwise, since the lookups below use that column name.
  ASSERT_EQ(table->Languages(), std::vector<std::string>{language}) << "header must be Key," << language;

  std::vector<std::string> missing, changed, unknown;
  // English is the reference. A key lands in at most one of the two lists: marks are compared only
  // when there is a translation.
  for (const std::string& key : English().Keys()) {
    const std::string text = table->Get(key, language);
    if (text.empty())
      missing.push_back(key);
    else if (Marks(text) != Marks(English().Get(key, "English")))
      changed.push_back(key);
  }
  // The opposite direction finds keys that were renamed or removed in English but remain in the
  // translation.
  for (const std::string& key : table->Keys())
    if (!English().Has(key)) unknown.push_back(key);
  EXPECT_TRUE(missing.empty()) << language << " lacks: " << Join(missing);
  EXPECT_TRUE(changed.empty()) << language << " changes placeholders or colour markup of: " << Join(changed);
  EXPECT_TRUE(unknown.empty()) << language << " has keys English does not: " << Join(unknown);
}

// GoogleTest accepts only letters, digits and underscores in a test name, which enum member names
// satisfy.
INSTANTIATE_TEST_SUITE_P(AllLanguages, LanguageTable, ::testing::ValuesIn(GameLanguages()),
                         [](const auto& info) { return info.param; });

}  // namespace
