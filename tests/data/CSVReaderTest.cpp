/*
 * Checks the CSV reader from the bottom up: splitting text into lines and lines into cells,
 * cleaning a cell, then building rows and keyed tables from them. The two splitters are compared
 * with a slow reference that runs the reader's own pattern constants through std::regex, so the
 * expected pieces are computed and not written by hand. The parsing tests then fix which lines are
 * dropped, how header and cells are paired and what a table is keyed by.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "data/CSVReader.h"

namespace rusket {
namespace {

// What splitting at a pattern gives: the pieces between matches, with the empty ones kept
// (std::sregex_token_iterator drops a trailing empty piece, so it cannot serve as reference).
std::vector<std::string> RegexSplit(const std::string& text, std::string_view pattern) {
  const std::regex re{std::string(pattern)};
  std::vector<std::string> out;
  std::size_t start = 0;
  // Each piece runs from the end of the previous match to the start of this one, so adjacent
  // separators yield an empty piece.
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    out.push_back(text.substr(start, static_cast<std::size_t>(it->position()) - start));
    start = static_cast<std::size_t>(it->position() + it->length());
  }
  // The tail is added even when empty: "a,b," gives three pieces, and an empty text gives one
  // empty piece.
  out.push_back(text.substr(start));
  return out;
}

// Copies the views into strings so that both results have the same type for comparison.
std::vector<std::string> Strings(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
}

TEST(CSVReader, SplitsCellsExactlyAsThePattern) {
  // Unbalanced, doubled and escaped quotes are included because a hand-written splitter is most
  // likely to part from the pattern there.
  const std::vector<std::string> lines = {
      "",
      ",",
      ",,",
      "a,b,c",
      "a,b,",
      ",a",
      R"(1,"1,000",x)",
      R"("a,b","c,d")",
      R"(""Name"",x)",
      R"(a"b,c)",    // odd quote count: the comma before it stays inside
      R"(a,b"c,d)",  // one quote after the second comma only
      R"("unterminated,x,y)",
      R"(a,"",b)",
      R"(a,""",b)",
      R"(",",",",",")",
      R"(x,"a""b",y)",
      R"(\"a\",b)",
      R"(a, "b , c" ,d)",
      R"("""",",""")",
      "\"\t,\t\",tab",
  };
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    EXPECT_EQ(Strings(CSVReader::SplitCells(line)), RegexSplit(line, CSVReader::SPLIT_RE));
  }
}

TEST(CSVReader, SplitsLinesExactlyAsThePattern) {
  // Mixes \n, \r, \r\n and \n\r, alone and in runs, since it matters which neighbouring characters
  // count as one break.
  const std::vector<std::string> texts = {
      "",         "a",        "a\n",        "a\r\nb",
      "a\n\rb",   "a\rb",     "a\r\rb",     "a\n\nb",
      "a\r\n\rb", "a\n\r\nb", "a\r\n\r\nb", "\n",
      "\r\n",     "\n\r\n\r", "a\r\n",      "h\nr1\r\nr2\rr3\n\rr4\n",
  };
  for (const std::string& text : texts) {
    // PrintToString shows the control characters as escapes; the raw text would make a failure
    // unreadable.
    SCOPED_TRACE(::testing::PrintToString(text));
    EXPECT_EQ(Strings(CSVReader::SplitLines(text)), RegexSplit(text, CSVReader::LINE_SPLIT_RE));
  }
}

TEST(CSVReader, CleansCells) {
  // Runs of quotes at both ends go, and so do backslashes anywhere: "a\"b" in its outer quotes
  // becomes a"b, and a cell of three quotes becomes empty.
  const struct {
    std::string_view raw, clean;
  } cases[] = {
      {R"("1,000")", "1,000"},
      {R"(""Name"")", "Name"},
      {R"(a\b)", "ab"},
      {R"("a\"b")", R"(a"b)"},  // an escaped quote keeps its quote, loses its backslash
      {R"(""")", ""},
      {R"(a"b)", R"(a"b)"},      // inner quotes stay
      {R"( "x" )", R"( "x" )"},  // only quotes are trimmed, not spaces
      {R"(\\)", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CSVReader::CleanCell(c.raw), c.clean) << c.raw;
}

TEST(CSVReader, RowsSkipBlankLinesAndKeepFileOrder) {
  // The line ",skipped" is dropped as well, because its first cell is empty. Row 2 stays ahead of
  // row 1, so rows are not sorted by ID.
  const CSVRows rows = CSVReader::Parse("ID,Name\r\n\r\n2,b\n,skipped\n1,a\n\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(*rows[0].Find("ID"), "2");
  EXPECT_EQ(*rows[1].Find("Name"), "a");
}

TEST(CSVReader, TooShortTextsGiveNothing) {
  for (std::string_view text : {"", "ID,Name", "ID,Name\n", "ID,Name\n\n\n"}) {
    EXPECT_TRUE(CSVReader::Parse(text).empty()) << text;
    EXPECT_TRUE(CSVReader::ParseForDictionary(text).empty()) << text;
  }
}

TEST(CSVReader, RowsHoldTheColumnsOfTheShorterOfHeaderAndLine) {
  // The line with two cells gets A and B and no entry for C; the line with five cells loses its 4
  // and 5, which have no header.
  const CSVRows rows = CSVReader::Parse("A,B,C\n1,2\n1,2,3,4,5\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Size(), 2u);
  EXPECT_FALSE(rows[0].Has("C"));
  EXPECT_EQ(rows[1].Size(), 3u);
  EXPECT_EQ(*rows[1].Find("C"), "3");
}

TEST(CSVReader, HeaderNamesAreUsedAsSplit) {
  // Unlike data cells, header names keep their quotes, spaces and backslashes, so a lookup must
  // use the name exactly as it stands in the file.
  const CSVRows rows = CSVReader::Parse("\"Q\", Sp ,x\\y\n1,2,3\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_TRUE(rows[0].Has("\"Q\""));
  EXPECT_TRUE(rows[0].Has(" Sp "));
  EXPECT_TRUE(rows[0].Has("x\\y"));
  EXPECT_FALSE(rows[0].Has("Q"));
}

TEST(CSVReader, KeyedTableKeysByTheRawFirstCellAndTheLaterRowWins) {
  // The key is taken before cleaning, so 1 and "1" in quotes are two entries, while the two plain
  // 1 rows share one.
  const CSVTable table = CSVReader::ParseForDictionary("ID,V\n1,first\n\"1\",quoted\n1,second\n");
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(*table.at("1").Find("V"), "second");
  EXPECT_EQ(*table.at("\"1\"").Find("ID"), "1");  // the cell itself is cleaned
}

TEST(CSVReader, QuotedCommaStaysOneCell) {
  const CSVTable table = CSVReader::ParseForDictionary("Name,USD,KRW\nTier1,$0.99,\"₩1,200\"\n");
  EXPECT_EQ(*table.at("Tier1").Find("KRW"), "₩1,200");
}

}  // namespace
}  // namespace rusket
