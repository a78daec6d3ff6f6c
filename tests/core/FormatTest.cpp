/*
 * Checks the text formatter through two tables: one formats a single value with a format string,
 * the other fills numbered placeholders in a pattern. The expected texts pin down rounding,
 * separators, dates and the treatment of bad input. Two short tests at the end cover the variadic
 * call and a type that brings its own conversion. To add a case, add a row to the table; the test
 * bodies stay as they are.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/Format.h"

namespace {

using rusket::DateTime;
using rusket::Format;
using rusket::FormatArg;
using rusket::FormatValue;

struct ValueCase {
  // Built implicitly from the plain value in a row, so the C++ type written there matters: 0.1f
  // and 0.1 are different inputs.
  FormatArg arg;
  std::string fmt;
  std::string expected;
};

// Googletest finds this by argument lookup and uses it to print a case; it has to stay in the same
// namespace as the struct.
void PrintTo(const ValueCase& c, std::ostream* os) {
  *os << "\"" << c.fmt << "\" -> \"" << c.expected << "\"";
}

class FormatValueTest : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormatValueTest, Writes) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(FormatValue(c.arg, c.fmt), c.expected) << "fmt \"" << c.fmt << "\"";
}

// Defined above the table that uses it, since objects in one source file are initialised in order.
// A quarter second is exact in binary, so the milliseconds are exactly 250.
const DateTime kMoment = DateTime::FromSeconds(1'700'000'000.25);  // 2023-11-14 22:13:20.250, a Tuesday

INSTANTIATE_TEST_SUITE_P(
    Table, FormatValueTest,
    ::testing::Values(
        // plain values
        ValueCase{42, "", "42"}, ValueCase{-7, "", "-7"},
        ValueCase{std::int64_t{9'000'000'000'000'000'000}, "", "9000000000000000000"},
        ValueCase{std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        ValueCase{std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        ValueCase{1.5, "", "1.5"}, ValueCase{100000.0, "", "100000"}, ValueCase{0.1f, "", "0.1"},
        ValueCase{10000.f, "", "10000"}, ValueCase{1e20, "", "1E+20"}, ValueCase{0.00001, "", "1E-05"},
        ValueCase{-0.0, "", "0"}, ValueCase{true, "", "True"}, ValueCase{"text", "#,##0", "text"},
        // thousands separators
        ValueCase{0, "#,##0", "0"}, ValueCase{999, "#,##0", "999"}, ValueCase{1000, "#,##0", "1,000"},
        ValueCase{-1234567, "#,##0", "-1,234,567"},
        ValueCase{std::numeric_limits<std::int64_t>::max(), "#,##0", "9,223,372,036,854,775,807"},
        ValueCase{2.5, "#,##0", "3"}, ValueCase{-2.5, "#,##0", "-3"}, ValueCase{-0.4, "#,##0", "0"},
        ValueCase{1234.5678, "#,##0.00", "1,234.57"}, ValueCase{1234.5, "#,##0.##", "1,234.5"},
        ValueCase{0.5, "#", "1"}, ValueCase{0, "#", ""}, ValueCase{0.25, "0%", "25%"},
        ValueCase{0.126, "0.0%", "12.6%"}, ValueCase{1234567, "#,##0,", "1,235"},
        ValueCase{5, "+#,##0;-#,##0;zero", "+5"}, ValueCase{-5, "+#,##0;-#,##0;zero", "-5"},
        ValueCase{0, "+#,##0;-#,##0;zero", "zero"}, ValueCase{7, "'No.' 00", "No. 07"},
        // big integers as decimal digits
        ValueCase{FormatArg::Decimal("123456789012345678901234567890"), "#,##0",
                  "123,456,789,012,345,678,901,234,567,890"},
        ValueCase{FormatArg::Decimal("-0001000"), "", "-1000"},
        ValueCase{FormatArg::Decimal("12ab"), "#,##0", "12ab"},
        ValueCase{FormatArg::Decimal("99999999999999999999"), "D2", "99999999999999999999"},
        // standard formats
        ValueCase{5, "D2", "05"}, ValueCase{123, "D2", "123"}, ValueCase{-5, "D3", "-005"},
        ValueCase{7, "D3", "007"}, ValueCase{59.6, "D2", "60"}, ValueCase{0, "D", "0"},
        ValueCase{2.25, "F1", "2.3"}, ValueCase{0.15, "F1", "0.2"}, ValueCase{0.125, "F2", "0.13"},
        ValueCase{3, "F1", "3.0"}, ValueCase{12.3456, "F3", "12.346"}, ValueCase{1.0, "F", "1.00"},
        ValueCase{-0.04, "F1", "0.0"}, ValueCase{9.96, "F1", "10.0"},
        ValueCase{1234567.891, "N2", "1,234,567.89"}, ValueCase{0.5, "P0", "50 %"}, ValueCase{255, "X", "FF"},
        ValueCase{255, "x4", "00ff"}, ValueCase{1.5, "X", "1.5"}, ValueCase{1.5, "G", "1.5"},
        // moments
        ValueCase{kMoment, "yyyy.MM.d", "2023.11.14"}, ValueCase{kMoment, "yyyyMMd", "20231114"},
        ValueCase{DateTime::FromSeconds(1'704'153'600), "yyyyMMd",
                  "2024012"},  // 2024-01-02: no zero before the day
        ValueCase{kMoment, "HH:mm:ss.fff", "22:13:20.250"}, ValueCase{kMoment, "h tt", "10 PM"},
        ValueCase{kMoment, "ddd, MMM d yy", "Tue, Nov 14 23"}, ValueCase{kMoment, "'day' d", "day 14"}));

struct CompositeCase {
  std::string pattern;
  // May be shorter than the pattern requires; the table has rows for that.
  std::vector<FormatArg> args;
  std::string expected;
};

void PrintTo(const CompositeCase& c, std::ostream* os) {
  *os << "\"" << c.pattern << "\" -> \"" << c.expected << "\"";
}

class FormatCompositeTest : public ::testing::TestWithParam<CompositeCase> {};

TEST_P(FormatCompositeTest, Fills) {
  const CompositeCase& c = GetParam();
  // The list form takes its arguments at run time, which lets a single test body serve rows of
  // different lengths.
  EXPECT_EQ(rusket::FormatArgs(c.pattern, c.args), c.expected) << "pattern \"" << c.pattern << "\"";
}

// A number after the comma sets a width: {0,4} pads 7 on the left to four places, and {1,-4} pads
// "ab" on the right. Doubled braces give single ones, so "{{0}}" prints {0} and isn't filled.
// Arguments may be used twice or out of order. A placeholder with no argument, no closing brace or
// no valid number stays in the text as typed.
INSTANTIATE_TEST_SUITE_P(
    Table, FormatCompositeTest,
    ::testing::Values(
        CompositeCase{"{0}", {"a"}, "a"}, CompositeCase{"X{0}", {4}, "X4"},
        CompositeCase{"+{0:#,##0}", {12000}, "+12,000"},
        CompositeCase{"{0:D2}day {1:D2}:{2:D2}", {3, 4, 5}, "03day 04:05"},
        CompositeCase{"{0:D2}:{1:D2}:{2:D2}", {0, 0, 31}, "00:00:31"},
        CompositeCase{"{0:#,##0} ({1}{2})", {1500, 5, "s"}, "1,500 (5s)"},
        CompositeCase{"{0:F1}s", {2.25f}, "2.3s"}, CompositeCase{"({0:F3}%)", {12.3456}, "(12.346%)"},
        CompositeCase{"[{0}]{1}[-]", {"ffcc00", "Gold"}, "[ffcc00]Gold[-]"},
        CompositeCase{"{1} before {0}", {"a", "b"}, "b before a"}, CompositeCase{"{0}{0}", {1}, "11"},
        CompositeCase{"{0:yyyy.MM.d}", {kMoment}, "2023.11.14"},
        CompositeCase{"{{0}} is {0}", {5}, "{0} is 5"},
        CompositeCase{"{0,4}|{1,-4}|", {7, "ab"}, "   7|ab  |"},
        // translators' slips are shown, never thrown
        CompositeCase{"missing {1}", {1}, "missing {1}"}, CompositeCase{"none {0}", {}, "none {0}"},
        CompositeCase{"open {0", {1}, "open {0"}, CompositeCase{"bad {x} {-1}", {1}, "bad {x} {-1}"},
        CompositeCase{"stray } brace", {}, "stray } brace"}, CompositeCase{"", {}, ""},
        CompositeCase{"Lv.{0} ", {12}, "Lv.12 "}));

TEST(Format, VariadicFormMatchesListForm) {
  EXPECT_EQ(Format("{0}/{1}", 3, std::string("x")), "3/x");
  // Without arguments the pattern passes through unchanged.
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
}

// A type outside the formatter opts in with ToFormatArg, the way the big integer does.
struct Huge {
  // Kept as text because 23 digits don't fit into a 64-bit integer.
  std::string digits;
};
// Found by argument lookup, so it has to live in the namespace of the type it converts.
FormatArg ToFormatArg(const Huge& h) { return FormatArg::Decimal(h.digits); }

TEST(Format, ExtensionTypeFormatsAsNumber) {
  EXPECT_EQ(Format("{0:#,##0}", Huge{"12345678901234567890123"}), "12,345,678,901,234,567,890,123");
}

}  // namespace
