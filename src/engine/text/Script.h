#pragma once
// Which writing system a piece of text is in, so a backend can pick a font that has its glyphs.
//
// Text is cut into runs of one font family: Latin, Cyrillic and Greek share the sans face; CJK,
// Thai and Arabic have their own; emoji come from the colour emoji face. Spaces, digits and
// punctuation belong to no script and join the run they stand in (digits inside right-to-left
// text stay left-to-right, in their own run, so that shaping does not reverse them).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rk {

enum class FontFamily { Sans, Cjk, Thai, Arabic, Emoji };

/// The family that draws a code point, or Sans for characters of no particular script.
FontFamily FamilyOf(char32_t c);
/// True for spaces and punctuation that take the family of their neighbours.
bool IsNeutral(char32_t c);

/// The direction the first strong character (not a digit, space or punctuation) of `utf8` sets:
/// 1 right to left (Arabic), -1 left to right, 0 when there is none. Allocates nothing.
int StrongDirection(std::string_view utf8);

std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

struct ScriptRun {
  FontFamily family = FontFamily::Sans;
  std::string utf8;
  bool rightToLeft = false;
};

/// Runs in visual order (left to right on screen) for one line of text. A line whose first
/// strong character is Arabic is a right-to-left line: its runs are laid out from the right.
std::vector<ScriptRun> SplitRuns(std::string_view utf8);

}  // namespace rk
