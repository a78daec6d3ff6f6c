/*
 * Turns one typed argument, or a pattern with numbered placeholders, into text without throwing on
 * malformed formats. FormatArgsTo scans the pattern and hands each readable placeholder to
 * FormatValue, which picks a path by the type held in the argument. Numbers are first turned into
 * decimal digits plus a point position, so scaling moves the point and rounding works on
 * characters rather than on binary floating point. FormatNumber then chooses between the plain
 * text, a standard letter format and a custom pattern, while moments go through their own
 * run-length scanner. The helpers keep no state between calls, and the number formatters scale
 * first, round second and read the sign and digits last.
 */
#include "core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace rusket {

namespace {

// ---------------------------------------------------------------- decimal numbers

// A number as decimal digits: the value is 0.d1d2d3... x 10^point, so `point` is the count of
// digits before the decimal point (it may be negative or beyond the digits). No leading or
// trailing zero digits are kept; zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }

  // Restores the no-outer-zeros rule after digits were set or cut. Dropping a leading zero moves
  // the point left by one: "0050" with point 4 becomes "5" with point 2, still 50. All zeros
  // collapse to empty digits with point 0, which is what IsZero tests; the negative flag is left
  // alone.
  void Normalise() {
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) {
      digits.clear();
      point = 0;
      return;
    }
    digits.erase(0, first);
    point -= static_cast<int>(first);
    digits.erase(digits.find_last_not_of('0') + 1);
  }

  /// Rounds half away from zero to `decimals` digits after the point.
  void RoundTo(int decimals) {
    // Count of stored digits that survive. For 0.125 at two decimals, digits "125" and point 0
    // give keep 2; the next digit is '5', so "12" becomes "13", read as 0.13.
    const int keep = point + decimals;
    if (keep >= static_cast<int>(digits.size())) return;
    // The first stored digit lies at least one place beyond the rounding digit, so the value is
    // under a tenth of the last kept unit and can only become zero. At keep 0 the first digit
    // still decides: 0.5 at no decimals becomes 1.
    if (keep < 0) {
      digits.clear();
      Normalise();
      return;
    }
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      // Carries through trailing nines. For 9.96 at one decimal, "99" becomes "00" and the carry
      // runs off the front.
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
        digits[static_cast<std::size_t>(i--)] = '0';
      if (i < 0) {
        // The carry adds a digit in front, so the point moves right with it: "00" becomes "100"
        // with point 2, which Normalise shortens to "1", meaning 10.
        digits.insert(digits.begin(), '1');
        ++point;
      } else {
        ++digits[static_cast<std::size_t>(i)];
      }
    }
    Normalise();
  }

  /// The digits before the point, at least `minDigits` of them (zero-padded).
  std::string IntegerPart(int minDigits) const {
    // Positions past the stored digits are zeros that Normalise removed: 1200 is held as "12" with
    // point 4. A value below 1 gives an empty string when minDigits is 0, which lets "#.##" print
    // ".5".
    std::string out;
    for (int i = 0; i < point; ++i)
      out += i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    if (static_cast<int>(out.size()) < minDigits)
      out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
    return out;
  }

  /// Exactly `count` digits after the point.
  std::string FractionPart(int count) const {
    // Reads by position, so a negative index stands for a zero after the point: 0.05 is "5" with
    // point -1 and yields "05". Digits past `count` are cut without rounding, so callers round
    // first or ask for enough places.
    std::string out;
    for (int i = 0; i < count; ++i) {
      const int index = point + i;
      out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)]
                                                                   : '0';
    }
    return out;
  }
};

// The sign travels separately so that the full unsigned range fits. Zero arrives as "0" and
// Normalise empties it.
Decimal FromUnsigned(std::uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  d.Normalise();
  return d;
}

// Shortest digits that read back as the same value: what a player expects 0.1f to be.
template <typename Real>
Decimal FromReal(Real value) {
  // The value must be finite: the parsing below relies on an 'e' in the text, which infinities and
  // NaN do not have.
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  Decimal d;
  std::size_t i = 0;
  if (text[i] == '-') {
    d.negative = true;
    ++i;
  }
  const std::size_t e = text.find('e');
  for (; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  int exponent = 0;
  // from_chars accepts a leading '-' but not a '+', so a plus is stepped over by hand.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // Scientific form has one digit before its point, while Decimal has none, hence the extra one:
  // 125 prints as "1.25e+02" and becomes "125" with point 3.
  d.point = exponent + 1;
  d.Normalise();
  return d;
}

// Accepts an optional sign followed by digits only. Empty text, a lone sign or any other character
// gives nullopt, and FormatValue then prints the original text unchanged.
std::optional<Decimal> FromDigitsText(std::string_view text) {
  Decimal d;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    d.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  d.digits = text;
  d.point = static_cast<int>(text.size());
  d.Normalise();
  return d;
}

std::string Group(const std::string& integer) {
  std::string out;
  const std::size_t n = integer.size();
  for (std::size_t i = 0; i < n; ++i) {
    // A comma goes wherever the digits left are a multiple of three: in "1234567" that is before
    // index 1 and index 4, giving "1,234,567". The first position is skipped so that "123" gets no
    // leading comma.
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += integer[i];
  }
  return out;
}

// Must be asked after rounding: -0.4 with "F0" has become zero by then and prints "0", not "-0".
std::string Sign(const Decimal& d) { return d.negative && !d.IsZero() ? "-" : ""; }

// Plain text of a real number: fixed notation for moderate exponents, otherwise "1.5E+20".
template <typename Real>
std::string PlainReal(Real value, int exponentLimit) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const Decimal d = FromReal(value);
  if (d.IsZero()) return "0";
  // Exponent of the leading digit. 0.0001 has -4 and stays in fixed notation, while 0.00001 has -5
  // and prints as "1E-05".
  const int exponent = d.point - 1;
  if (exponent >= -4 && exponent < exponentLimit) {
    // Just enough places to show every stored digit: 1.25 has three digits and point 1, so two.
    // Whole numbers such as 1200 give a negative difference, clamped to zero.
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    std::string out = Sign(d) + d.IntegerPart(1);
    if (decimals > 0) out += "." + d.FractionPart(decimals);
    return out;
  }
  std::string out = Sign(d) + d.digits.substr(0, 1);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  out += exponent < 0 ? "E-" : "E+";
  const std::string magnitude = std::to_string(std::abs(exponent));
  return out + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

// ---------------------------------------------------------------- standard numeric formats

struct Standard {
  char letter = 0;
  int precision = -1;  // -1: not given
};

// Decides whether a format is a letter with at most two digits, which bounds the precision at 99.
// Anything else, such as "0.0" or "#,##0", gives nullopt and is read as a custom pattern. The
// letter itself is not checked here; FormatStandard rejects the ones it does not handle.
std::optional<Standard> ParseStandard(std::string_view fmt) {
  if (fmt.empty() || fmt.size() > 3) return std::nullopt;
  const char c = fmt.front();
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  Standard s{c, -1};
  if (fmt.size() > 1) {
    int p = 0;
    for (char d : fmt.substr(1)) {
      if (d < '0' || d > '9') return std::nullopt;
      p = p * 10 + (d - '0');
    }
    s.precision = p;
  }
  return s;
}

std::string Hex(std::uint64_t bits, int minDigits, bool upper) {
  static constexpr std::string_view kUpper = "0123456789ABCDEF";
  static constexpr std::string_view kLower = "0123456789abcdef";
  const std::string_view set = upper ? kUpper : kLower;
  std::string out;
  // Runs at least once so that zero prints as "0". Digits come out lowest first and are therefore
  // inserted at the front.
  do {
    out.insert(out.begin(), set[bits & 0xF]);
    bits >>= 4;
  } while (bits != 0);
  if (static_cast<int>(out.size()) < minDigits)
    out.insert(0, static_cast<std::size_t>(minDigits) - out.size(), '0');
  return out;
}

// Formats with a standard letter; nullopt when the letter does not apply (the caller then writes
// the plain value).
std::optional<std::string> FormatStandard(Decimal d, const Standard& s,
                                          std::optional<std::uint64_t> integerBits) {
  switch (s.letter) {
    case 'D':
    case 'd': {
      // `d` is a private copy, so rounding and scaling here leave the caller's number untouched. A
      // real number is rounded to a whole one: 2.5 with "D3" gives "003".
      d.RoundTo(0);
      return Sign(d) + d.IntegerPart(std::max(1, s.precision));
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      const int decimals = s.precision < 0 ? 2 : s.precision;
      d.RoundTo(decimals);
      std::string integer = d.IntegerPart(1);
      if (s.letter == 'N' || s.letter == 'n') integer = Group(integer);
      return Sign(d) + integer + (decimals > 0 ? "." + d.FractionPart(decimals) : "");
    }
    case 'P':
    case 'p': {
      const int decimals = s.precision < 0 ? 2 : s.precision;
      // Multiplies by 100 by moving the point, before rounding so that the decimals apply to the
      // percentage: 0.256 with "P1" gives "25.6 %".
      d.point += 2;
      d.RoundTo(decimals);
      return Sign(d) + Group(d.IntegerPart(1)) + (decimals > 0 ? "." + d.FractionPart(decimals) : "") + " %";
    }
    case 'X':
    case 'x':
      // Only the 64-bit integer arguments carry bits; reals and digit texts fall back to their
      // plain value. A negative integer shows its 64-bit two's complement form, so -1 gives
      // sixteen F digits.
      if (!integerBits) return std::nullopt;
      return Hex(*integerBits, std::max(1, s.precision), s.letter == 'X');
    default:
      return std::nullopt;
  }
}

// ---------------------------------------------------------------- custom numeric patterns

struct CustomPattern {
  std::string prefix, suffix;
  int integerPlaceholders = 0;
  int integerZerosFrom = -1;  // index of the first '0' among the integer placeholders
  int fractionPlaceholders = 0;
  int fractionZeros = 0;  // placeholders up to and including the last '0' after the point
  bool grouping = false;
  // Commas directly before the point or at the end of the digits; each one divides the value by
  // 1000.
  int scaleThousands = 0;
  // Count of unquoted '%' signs; each one multiplies the value by 100.
  int percent = 0;
  bool hasPlaceholder = false;
};

// Splits at ';' outside quotes and escapes.
// The ";"-separated sections of a custom pattern (positive; negative; zero). Sections past the
// third are ignored. Kept on the stack: counters format every frame while they roll.
struct SectionList {
  std::array<std::string_view, 3> items{};
  std::size_t count = 0;
  std::size_t size() const { return count; }
  std::string_view operator[](std::size_t i) const { return items[i]; }
  void push_back(std::string_view section) {
    if (count < items.size()) items[count++] = section;
  }
};

// Returns at least one section, even when no ';' occurs, so FormatCustom can read the first
// without a check. The sections are views into `fmt` and must not outlive it.
SectionList Sections(std::string_view fmt) {
  SectionList out;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < fmt.size(); ++i) {
    const char c = fmt[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      // Steps over the escaped character, so an escaped ';' or quote neither splits nor opens a
      // quotation.
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(fmt.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(fmt.substr(start));
  return out;
}

CustomPattern ParseCustom(std::string_view section) {
  CustomPattern p;
  bool afterPoint = false;
  int pendingCommas = 0;  // commas seen since the last integer placeholder
  std::string literal;    // literal text since the last placeholder
  // Text before the first placeholder becomes the prefix. Text met between later placeholders is
  // discarded here, and what remains after the last one becomes the suffix.
  auto placeholderSeen = [&] {
    if (!p.hasPlaceholder) p.prefix += literal;
    literal.clear();
    p.hasPlaceholder = true;
  };
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (c == '0' || c == '#') {
      placeholderSeen();
      if (afterPoint) {
        ++p.fractionPlaceholders;
        if (c == '0') p.fractionZeros = p.fractionPlaceholders;
      } else {
        // A comma groups only when an integer placeholder follows it, as in "#,##0". Commas still
        // pending at the point or at the end scale instead.
        if (pendingCommas > 0 && p.integerPlaceholders > 0) p.grouping = true;
        pendingCommas = 0;
        if (c == '0' && p.integerZerosFrom < 0) p.integerZerosFrom = p.integerPlaceholders;
        ++p.integerPlaceholders;
      }
    } else if (c == '.' && !afterPoint) {
      // The point counts as a placeholder, so ".00" works with no integer digits.
      placeholderSeen();
      afterPoint = true;
      p.scaleThousands += pendingCommas;
      pendingCommas = 0;
    } else if (c == ',' && !afterPoint && p.hasPlaceholder) {
      ++pendingCommas;
    } else if (c == '%') {
      ++p.percent;
      literal += c;
    } else if (c == '\\' && i + 1 < section.size()) {
      literal += section[++i];
    } else if (c == '\'' || c == '"') {
      // An unclosed quotation takes the rest of the section as literal text, and moving `i` to the
      // end finishes the loop.
      const std::size_t end = section.find(c, i + 1);
      literal += section.substr(i + 1, (end == std::string_view::npos ? section.size() : end) - i - 1);
      i = end == std::string_view::npos ? section.size() : end;
    } else {
      literal += c;
    }
  }
  if (!afterPoint) p.scaleThousands += pendingCommas;
  if (p.hasPlaceholder)
    p.suffix = literal;
  else
    p.prefix = literal;
  return p;
}

std::string FormatCustom(Decimal d, std::string_view fmt) {
  const auto sections = Sections(fmt);
  std::string_view chosen = sections[0];
  bool signFromSection = false;
  // An empty negative section falls back to the first one, and the minus is then written as usual.
  // A section that is used supplies its own sign, so "0;(0)" shows -5 as "(5)".
  if (sections.size() >= 2 && d.negative && !d.IsZero() && !sections[1].empty()) {
    chosen = sections[1];
    signFromSection = true;
  }
  if (sections.size() >= 3 && d.IsZero() && !sections[2].empty()) chosen = sections[2];

  const CustomPattern p = ParseCustom(chosen);
  // Percent and thousands scaling combine as one shift, made before rounding: 1234567 with "0,,"
  // goes from point 7 to point 1 and prints "1".
  d.point += 2 * p.percent - 3 * p.scaleThousands;
  // A section of pure text replaces the number entirely, with no sign added.
  if (!p.hasPlaceholder) return p.prefix;
  d.RoundTo(p.fractionPlaceholders);
  // A non-zero value can round to zero, as -0.4 does in "0;(0);none", and the zero section must
  // then take over. Starting again from a true zero selects that section at once, so this goes
  // only one level deep.
  if (sections.size() >= 3 && d.IsZero() && chosen != sections[2] && !sections[2].empty())
    return FormatCustom(Decimal{}, fmt);

  // Zero padding starts at the first '0' and covers every placeholder after it: "#,##0" has four
  // with the first '0' at index 3, so at least one digit is shown.
  const int minInteger = p.integerZerosFrom < 0 ? 0 : p.integerPlaceholders - p.integerZerosFrom;
  std::string integer = d.IntegerPart(minInteger);
  // Grouping follows the padding so that padded zeros are grouped too: 5 with "0,000" gives
  // "0,005".
  if (p.grouping) integer = Group(integer);
  // Writes all places, then trims trailing zeros down to the last '0' placeholder: 1.5 with
  // "0.0##" goes from "500" to "5" and prints "1.5".
  std::string fraction = d.FractionPart(p.fractionPlaceholders);
  while (static_cast<int>(fraction.size()) > p.fractionZeros && fraction.back() == '0') fraction.pop_back();
  std::string out = signFromSection ? "" : Sign(d);
  out += p.prefix + integer;
  if (!fraction.empty()) out += "." + fraction;
  return out + p.suffix;
}

// ---------------------------------------------------------------- moments

constexpr std::array<std::string_view, 12> kMonths{"January",   "February", "March",    "April",
                                                   "May",       "June",     "July",     "August",
                                                   "September", "October",  "November", "December"};
// Indexed by DayOfWeek(), so Sunday has to stay at index 0.
constexpr std::array<std::string_view, 7> kDays{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                "Thursday", "Friday", "Saturday"};

// Pads but never cuts: a value wider than `width` is returned whole.
std::string Padded(int value, std::size_t width) {
  std::string s = std::to_string(value);
  if (s.size() < width) s.insert(0, width - s.size(), '0');
  return s;
}

// Reads the format as runs of one repeated letter, where the run length selects the form: "M" is a
// bare number, "MM" two digits, "MMM" a three-letter name and "MMMM" the full name. Months are
// expected as 1 to 12 because they index the name table.
std::string FormatMoment(const DateTime& t, std::string_view fmt) {
  if (fmt.empty()) fmt = "MM/dd/yyyy HH:mm:ss";
  std::string out;
  for (std::size_t i = 0; i < fmt.size();) {
    const char c = fmt[i];
    std::size_t run = 1;
    while (i + run < fmt.size() && fmt[i + run] == c) ++run;
    switch (c) {
      case 'y':
        out += run <= 2 ? Padded(t.year % 100, run) : Padded(t.year, run);
        break;
      case 'M':
        out += run >= 4   ? std::string(kMonths[static_cast<std::size_t>(t.month - 1)])
               : run == 3 ? std::string(kMonths[static_cast<std::size_t>(t.month - 1)].substr(0, 3))
                          : Padded(t.month, run);
        break;
      case 'd':
        out += run >= 4   ? std::string(kDays[static_cast<std::size_t>(t.DayOfWeek())])
               : run == 3 ? std::string(kDays[static_cast<std::size_t>(t.DayOfWeek())].substr(0, 3))
                          : Padded(t.day, run);
        break;
      case 'H':
        out += Padded(t.hour, std::min<std::size_t>(run, 2));
        break;
      case 'h':
        // Hours 0 and 12 both read as 12 on a twelve-hour clock; 13 becomes 1.
        out += Padded(t.hour % 12 == 0 ? 12 : t.hour % 12, std::min<std::size_t>(run, 2));
        break;
      case 'm':
        out += Padded(t.minute, std::min<std::size_t>(run, 2));
        break;
      case 's':
        out += Padded(t.second, std::min<std::size_t>(run, 2));
        break;
      case 'f':
      case 'F': {
        std::string ms = Padded(t.millisecond, 3);
        // Widens with zeros on the right first, then cuts to the run length, because these are
        // fraction digits: 7 ms is "007", so "ff" gives "00" and "fffff" gives "00700". Digits are
        // dropped, not rounded.
        ms.resize(std::max<std::size_t>(run, 3), '0');
        ms.resize(run);
        out += ms;
        break;
      }
      case 't':
        out += run == 1 ? (t.hour < 12 ? "A" : "P") : (t.hour < 12 ? "AM" : "PM");
        break;
      case '\\':
        if (i + 1 < fmt.size()) out += fmt[i + 1];
        // Replaces the counted run, so a doubled backslash is consumed as one escape and its
        // escaped character.
        run = 2;
        break;
      case '\'':
      case '"': {
        const std::size_t end = fmt.find(c, i + 1);
        out += fmt.substr(i + 1, (end == std::string_view::npos ? fmt.size() : end) - i - 1);
        // Steps past the closing quote as well, or to the end of the format when there is none.
        run = (end == std::string_view::npos ? fmt.size() : end + 1) - i;
        break;
      }
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

// ---------------------------------------------------------------- dispatch

std::string FormatNumber(const Decimal& d, std::string_view fmt, const std::string& plain,
                         std::optional<std::uint64_t> integerBits) {
  if (fmt.empty()) return plain;
  if (const auto standard = ParseStandard(fmt)) {
    if (auto text = FormatStandard(d, *standard, integerBits)) return *text;
    return plain;
  }
  return FormatCustom(d, fmt);
}

}  // namespace

std::string FormatValue(const FormatArg& arg, std::string_view fmt) {
  return std::visit(
      [fmt](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int64_t>) {
          // Negates in unsigned arithmetic, because the lowest int64 has no positive counterpart
          // in its own type; its magnitude 2^63 fits in the unsigned one.
          const std::uint64_t magnitude =
              v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
          return FormatNumber(FromUnsigned(magnitude, v < 0), fmt, std::to_string(v),
                              static_cast<std::uint64_t>(v));
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
          return FormatNumber(FromUnsigned(v, false), fmt, std::to_string(v), v);
        } else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
          const std::string plain = PlainReal(v, std::is_same_v<T, double> ? 15 : 7);
          // Must come before FromReal, which cannot read infinities or NaN; these ignore the
          // format.
          if (!std::isfinite(v)) return plain;
          return FormatNumber(FromReal(v), fmt, plain, std::nullopt);
        } else if constexpr (std::is_same_v<T, bool>) {
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, FormatArg::Digits>) {
          const auto d = FromDigitsText(v.text);
          if (!d) return v.text;
          // The plain text is rebuilt from the normalised digits, so "+007" prints as "7".
          return FormatNumber(*d, fmt, Sign(*d) + (d->IsZero() ? "0" : d->IntegerPart(1)), std::nullopt);
        } else {
          // Reached by DateTime, the one alternative left. A type added to FormatArg::Value needs
          // its own branch above this one.
          return FormatMoment(v, fmt);
        }
      },
      arg.Get());
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string out;
  FormatArgsTo(out, pattern, args);
  return out;
}

// Single pass over the pattern, appending as it goes. `out` is cleared first, so `pattern` must
// not be a view into it.
void FormatArgsTo(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
  out.clear();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '}') {
      // A doubled brace gives one, and a lone one is kept as it stands.
      out += c;
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    // {index[,alignment][:fmt]}
    const std::size_t close = pattern.find('}', i + 1);
    // No closing brace follows, so the rest of the pattern is copied literally and the scan ends.
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    const std::string_view body = pattern.substr(i + 1, close - i - 1);
    // Only the first colon separates, so "{0:HH:mm}" keeps "HH:mm" as its format. The comma is
    // then looked for in the head alone, which leaves the one in "{0:#,##0}" to the format.
    const std::size_t colon = body.find(':');
    const std::string_view head = body.substr(0, colon);
    const std::string_view fmt =
        colon == std::string_view::npos ? std::string_view{} : body.substr(colon + 1);
    const std::size_t comma = head.find(',');
    std::string_view indexText = head.substr(0, comma);
    while (!indexText.empty() && indexText.back() == ' ') indexText.remove_suffix(1);
    std::size_t index = 0;
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    int alignment = 0;
    // The whole index text must be a number and refer to an existing argument; "{0x}" or "{5}"
    // with two arguments fails here.
    bool ok = !indexText.empty() && parsed.ec == std::errc{} &&
              parsed.ptr == indexText.data() + indexText.size() && index < args.size();
    if (ok && comma != std::string_view::npos) {
      std::string_view a = head.substr(comma + 1);
      while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
      const auto r = std::from_chars(a.data(), a.data() + a.size(), alignment);
      ok = r.ec == std::errc{} && r.ptr == a.data() + a.size();
    }
    if (!ok) {
      // Copies the placeholder with its braces, leaving it visible in the result.
      out += pattern.substr(i, close - i + 1);
      i = close;
      continue;
    }
    const std::string text = FormatValue(args[index], fmt);
    // The sign of the alignment picks the side and its size the minimum width: "abc" with -8 gets
    // five spaces after it. Longer text is not cut.
    const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
    const std::size_t pad = text.size() < width ? width - text.size() : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
    // Moves to the closing brace; the loop increment then steps past it.
    i = close;
  }
}

}  // namespace rusket
