#include "engine/text/Script.h"

#include <algorithm>

namespace rk {

namespace {

bool In(char32_t c, char32_t lo, char32_t hi) { return c >= lo && c <= hi; }

bool IsDigit(char32_t c) { return In(c, U'0', U'9'); }

char32_t Mirrored(char32_t c) {
  switch (c) {
    case U'(':
      return U')';
    case U')':
      return U'(';
    case U'[':
      return U']';
    case U']':
      return U'[';
    case U'{':
      return U'}';
    case U'}':
      return U'{';
    case U'<':
      return U'>';
    case U'>':
      return U'<';
    case U'«':
      return U'»';
    case U'»':
      return U'«';
    default:
      return c;
  }
}

}  // namespace

FontFamily FamilyOf(char32_t c) {
  if (In(c, 0x0600, 0x06FF) || In(c, 0x0750, 0x077F) || In(c, 0x08A0, 0x08FF) || In(c, 0xFB50, 0xFDFF) ||
      In(c, 0xFE70, 0xFEFF))
    return FontFamily::Arabic;
  if (In(c, 0x0E00, 0x0E7F)) return FontFamily::Thai;
  if (In(c, 0x1100, 0x11FF) || In(c, 0x2E80, 0x2FDF) || In(c, 0x3000, 0x303F) || In(c, 0x3040, 0x30FF) ||
      In(c, 0x3130, 0x318F) || In(c, 0x31F0, 0x31FF) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) ||
      In(c, 0xAC00, 0xD7AF) || In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF) || In(c, 0x20000, 0x2FA1F))
    return FontFamily::Cjk;
  if (In(c, 0x1F300, 0x1FAFF) || In(c, 0x2600, 0x27BF) || In(c, 0x1F000, 0x1F2FF)) return FontFamily::Emoji;
  return FontFamily::Sans;
}

bool IsNeutral(char32_t c) {
  // ASCII digits are not neutral, so they get a family of their own (Sans) and break out of an
  // Arabic piece.
  if (c < 0x80) return !((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || IsDigit(c));
  // U+FE0F and U+200D modify or join emoji and must stay in the emoji's run; FamilyOf alone would
  // send them to Sans.
  return In(c, 0x2000, 0x206F) || c == 0x00A0 || c == 0x00B7 || c == 0xFE0F || c == 0x200D;
}

int StrongDirection(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const std::size_t len = b < 0x80           ? 1
                            : (b >> 5) == 0x6  ? 2
                            : (b >> 4) == 0xE  ? 3
                            : (b >> 3) == 0x1E ? 4
                                               : 1;
    if (i + len > s.size()) return 0;
    char32_t c = len == 1 ? b : static_cast<char32_t>(b & (0x7F >> len));
    for (std::size_t k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    if (IsNeutral(c) || IsDigit(c)) continue;
    return FamilyOf(c) == FontFamily::Arabic ? 1 : -1;
  }
  return 0;
}

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // The length check keeps the loop below inside the string when a sequence is cut off at the
    // end.
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(0xFFFD);  // a stray byte shows as the replacement character, never crashes
      ++i;
      continue;
    }
    // The lead byte gives its low bits, each later byte six more: C3 A9 starts as 3, then (3 << 6)
    // | 0x29 = U+00E9.
    char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const auto n = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      ok = ok && (n & 0xC0) == 0x80;
      c = (c << 6) | (n & 0x3F);
    }
    out.push_back(ok ? c : char32_t{0xFFFD});
    // After a bad sequence only the lead byte is skipped, so C3 41 gives U+FFFD and then 'A'
    // instead of losing the letter.
    i += ok ? static_cast<std::size_t>(len) : 1;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::vector<ScriptRun> SplitRuns(std::string_view utf8) {
  const std::u32string text = DecodeUtf8(utf8);
  bool rtlLine = false;
  for (const char32_t c : text) {
    if (IsNeutral(c) || IsDigit(c)) continue;
    rtlLine = FamilyOf(c) == FontFamily::Arabic;
    break;
  }

  struct Piece {
    FontFamily family;
    bool rtl;
    std::u32string text;
  };
  // Right to left, punctuation and spaces take the direction of their surroundings: left to right
  // only between two left-to-right characters (a number counts as the letters before it, and as
  // right to left at the line's start), so brackets around a number stay with it.
  std::vector<bool> leftToRight(text.size(), false);
  if (rtlLine) {
    bool lastStrongL = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const char32_t c = text[i];
      if (IsNeutral(c)) continue;
      if (!IsDigit(c)) lastStrongL = FamilyOf(c) != FontFamily::Arabic;
      leftToRight[i] = lastStrongL;
    }
  }
  const auto neutralIsLeftToRight = [&](std::size_t i) {
    std::size_t before = i;
    while (before > 0 && IsNeutral(text[before - 1])) --before;
    std::size_t after = i;
    while (after < text.size() && IsNeutral(text[after])) ++after;
    return before > 0 && after < text.size() && leftToRight[before - 1] && leftToRight[after];
  };

  // A separator between two digits is part of the number ("1,000", "2.5", "10:30"): it must not
  // split the number into pieces that a right-to-left line would swap.
  const auto insideNumber = [&](std::size_t i) {
    const char32_t c = text[i];
    const bool separator = c == U',' || c == U'.' || c == U':' || c == U'/' || c == 0x00A0;
    return separator && i > 0 && i + 1 < text.size() && IsDigit(text[i - 1]) && IsDigit(text[i + 1]);
  };

  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (IsNeutral(c) && !pieces.empty()) {
      const bool joins = !rtlLine || pieces.back().rtl || neutralIsLeftToRight(i) || insideNumber(i);
      if (joins) {
        pieces.back().text.push_back(c);
      } else {
        pieces.push_back({FontFamily::Arabic, true, {c}});
      }
      continue;
    }
    const FontFamily family = IsNeutral(c) ? (rtlLine ? FontFamily::Arabic : FontFamily::Sans) : FamilyOf(c);
    const bool rtl = family == FontFamily::Arabic && !IsDigit(c);
    if (pieces.empty() || pieces.back().family != family || pieces.back().rtl != rtl)
      pieces.push_back({family, rtl, {}});
    pieces.back().text.push_back(c);
  }

  std::vector<ScriptRun> runs;
  runs.reserve(pieces.size());
  for (Piece& p : pieces) {
    // In a right-to-left line, spaces at the end of a left-to-right piece separate it from the
    // run to its left on screen: move them to the front.
    if (rtlLine && !p.rtl) {
      std::size_t n = 0;
      while (n < p.text.size() && p.text[p.text.size() - 1 - n] == U' ') ++n;
      std::rotate(p.text.begin(), p.text.end() - static_cast<std::ptrdiff_t>(n), p.text.end());
    }
    // The shaper lays a right-to-left run out backwards but keeps each glyph as it is: a bracket
    // must face the other way to open where the run's reading starts.
    if (p.rtl)
      for (char32_t& ch : p.text) ch = Mirrored(ch);
    runs.push_back({p.family, EncodeUtf8(p.text), p.rtl});
  }
  if (rtlLine) std::reverse(runs.begin(), runs.end());
  return runs;
}

}  // namespace rk
