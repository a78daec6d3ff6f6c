#pragma once
// The Noto faces by script, opened per pixel size, and text measured with them.
//
// Font files are found through fontconfig, with the Debian font folders as a fallback. Latin,
// Cyrillic and Greek use Noto Sans; Han, kana and Hangul use Noto Sans CJK in the face of the
// current language (so Japanese, Korean and both Chinese forms each look like themselves);
// Thai and Arabic use their Noto families; emoji come from Noto Color Emoji, a bitmap font
// with one size (109 px) that is scaled.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/text/Script.h"

namespace rk::sdl {

struct FontFile {
  std::string path;
  int index = 0;  // face inside a collection (.ttc)
};

class FontLibrary final : public TextMetrics {
 public:
  static constexpr int kEmojiSize = 109;

  FontLibrary();

  /// The face for a family at a pixel size; the emoji face ignores the size. Null when the
  /// family's file is missing (the text then falls back to the sans face).
  TTF_Font* Get(FontFamily family, int pixels);
  /// Whether the family's face has a glyph for the code point.
  bool Provides(FontFamily family, char32_t c);
  const FontFile& File(FontFamily family) const;

  /// The runs of one line in visual order, each in a face that has its glyphs: characters a
  /// script's face lacks (Thai and Arabic faces have little punctuation) move to the sans face.
  std::vector<ScriptRun> Runs(std::string_view utf8);

  float LineWidth(std::string_view utf8, float fontSize) override;
  /// Width of one run in pixels when drawn at `pixels`.
  int RunWidth(const ScriptRun& run, int pixels);

 private:
  enum class Cjk { Sc, Tc, Jp, Kr };
  Cjk CurrentCjk() const;
  int Slot(FontFamily family) const;

  std::array<FontFile, 8> files_;                  // Sans, Thai, Arabic, Emoji, then the four CJK faces
  std::map<std::pair<int, int>, Font> open_;       // (slot, pixels)
  std::unordered_map<std::string, float> widths_;  // measured text at unit size, bounded
};

}  // namespace rk::sdl
