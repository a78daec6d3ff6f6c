/*
 * Finds one font file for each script slot at construction, opens faces from those files as sizes
 * are asked for, and cuts text into runs that a single face can draw. Measuring here and the frame
 * renderer both split a line with Runs, so text is measured in the same pieces it is drawn in. A
 * slot without a file stays empty, and Get answers for it with the sans face. Opened faces and
 * measured widths are kept in the object.
 */
#include "engine/backend/sdl/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif

#include "engine/text/Localization.h"

namespace rk::sdl {

namespace {

struct Face {
  const char* pattern;  // fontconfig pattern
  const char* family;   // the family the match must have
  const char* file;     // Debian file name, searched in the fallback folders
  // Face inside the file when a fallback folder supplies it; a fontconfig match brings its own
  // index. The four CJK rows name one collection and differ in this number.
  int index;
};

// Slots: 0 Sans, 1 Thai, 2 Arabic, 3 Emoji, 4.. CJK SC TC JP KR.
constexpr std::array<Face, 8> kFaces = {{
    {"Noto Sans:style=Bold", "Noto Sans", "NotoSans-Bold.ttf", 0},
    {"Noto Sans Thai:style=Bold", "Noto Sans Thai", "NotoSansThai-Bold.ttf", 0},
    {"Noto Sans Arabic:style=Bold", "Noto Sans Arabic", "NotoSansArabic-Bold.ttf", 0},
    {"Noto Color Emoji", "Noto Color Emoji", "NotoColorEmoji.ttf", 0},
    {"Noto Sans CJK SC:style=Bold", "Noto Sans CJK SC", "NotoSansCJK-Bold.ttc", 2},
    {"Noto Sans CJK TC:style=Bold", "Noto Sans CJK TC", "NotoSansCJK-Bold.ttc", 3},
    {"Noto Sans CJK JP:style=Bold", "Noto Sans CJK JP", "NotoSansCJK-Bold.ttc", 0},
    {"Noto Sans CJK KR:style=Bold", "Noto Sans CJK KR", "NotoSansCJK-Bold.ttc", 1},
}};

#ifdef __EMSCRIPTEN__
// The page has no fontconfig; it ships its fonts in the first fallback folder.
struct Fontconfig {
  FontFile Match(const Face&) const { return {}; }
};
#else
// The file fontconfig matches for a face whose family is the one asked for.
class Fontconfig {
 public:
  Fontconfig() : config_(FcInitLoadConfigAndFonts(), FcConfigDestroy) {}
  FontFile Match(const Face& face) const {
    if (!config_) return {};
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(face.pattern)), FcPatternDestroy);
    if (!pattern) return {};
    FcConfigSubstitute(config_.get(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(config_.get(), pattern.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    // fontconfig offers its nearest font even when the wanted one is not installed, so a match
    // counts only if its first family name is the one asked for. Otherwise the Thai slot could be
    // filled by a face without Thai glyphs.
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch &&
        std::string_view(reinterpret_cast<const char*>(family)) == face.family) {
      FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
      // The strings belong to the match pattern; FontFile copies the path before that pattern is
      // destroyed on return.
      return {reinterpret_cast<const char*>(file), index};
    }
    return {};
  }

 private:
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_;
};
#endif

FontFile Locate(const Fontconfig& fontconfig, const Face& face) {
  if (FontFile matched = fontconfig.Match(face); !matched.path.empty()) return matched;
  // No fontconfig answer: the folders Debian's font packages install into.
  for (const char* dir : {"/usr/share/fonts/truetype/noto", "/usr/share/fonts/opentype/noto",
                          "/usr/local/share/fonts", "/usr/share/fonts"}) {
    const std::filesystem::path p = std::filesystem::path(dir) / face.file;
    std::error_code ec;
    if (std::filesystem::exists(p, ec)) return {p.string(), face.index};
  }
  return {};
}

}  // namespace

FontLibrary::FontLibrary() {
  const Fontconfig fontconfig;
  for (std::size_t i = 0; i < kFaces.size(); ++i) {
    files_[i] = Locate(fontconfig, kFaces[i]);
    if (files_[i].path.empty())
      std::fprintf(stderr, "rusket: font %s not found; text may miss glyphs\n", kFaces[i].family);
  }
}

// Read anew on each call, so Han text changes face with the language. Languages other than these
// three get the simplified Chinese face.
FontLibrary::Cjk FontLibrary::CurrentCjk() const {
  const std::string& lang = Localization::Shared().Language();
  if (lang == "Japanese") return Cjk::Jp;
  if (lang == "Korean") return Cjk::Kr;
  if (lang == "ChineseTraditional") return Cjk::Tc;
  return Cjk::Sc;
}

int FontLibrary::Slot(FontFamily family) const {
  switch (family) {
    case FontFamily::Sans:
      return 0;
    case FontFamily::Thai:
      return 1;
    case FontFamily::Arabic:
      return 2;
    case FontFamily::Emoji:
      return 3;
    case FontFamily::Cjk:
      // The order of the Cjk enum must match the last four rows of kFaces: Jp is 2, so Japanese
      // uses slot 6.
      return 4 + static_cast<int>(CurrentCjk());
  }
  return 0;
}

const FontFile& FontLibrary::File(FontFamily family) const {
  return files_[static_cast<std::size_t>(Slot(family))];
}

TTF_Font* FontLibrary::Get(FontFamily family, int pixels) {
  const int slot = Slot(family);
  const FontFile& file = files_[static_cast<std::size_t>(slot)];
  // Sans itself must end the search with null, or the fallback would call itself forever.
  if (file.path.empty()) return family == FontFamily::Sans ? nullptr : Get(FontFamily::Sans, pixels);
  if (family == FontFamily::Emoji) pixels = kEmojiSize;
  pixels = std::clamp(pixels, 4, 512);
  // Keyed by slot rather than family, so the four CJK faces stay apart when the language changes.
  // The library owns the handle, so callers must not close it. A failed open leaves the entry null
  // and the next call tries again.
  auto& font = open_[{slot, pixels}];
  if (!font) {
    font.reset(TTF_OpenFontIndex(file.path.c_str(), pixels, file.index));
    if (!font) return nullptr;
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    if (family == FontFamily::Arabic) {
      TTF_SetFontDirection(font.get(), TTF_DIRECTION_RTL);
      TTF_SetFontScriptName(font.get(), "Arab");
    } else if (family == FontFamily::Thai) {
      TTF_SetFontScriptName(font.get(), "Thai");
    }
  }
  return font.get();
}

bool FontLibrary::Provides(FontFamily family, char32_t c) {
  // One fixed size serves, as the size does not change which glyphs a face has. Where the family
  // has no file, Get hands over the sans face and the answer is about that one.
  TTF_Font* font = Get(family, 32);
  return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

std::vector<ScriptRun> FontLibrary::Runs(std::string_view utf8) {
  std::vector<ScriptRun> out;
  for (ScriptRun& run : SplitRuns(utf8)) {
    if (run.family == FontFamily::Sans) {
      out.push_back(std::move(run));
      continue;
    }
    std::vector<ScriptRun> pieces;  // logical order
    std::u32string piece;
    bool pieceOwn = true;
    auto flush = [&] {
      if (piece.empty()) return;
      pieces.push_back(
          {pieceOwn ? run.family : FontFamily::Sans, EncodeUtf8(piece), pieceOwn && run.rightToLeft});
      piece.clear();
    };
    for (const char32_t c : DecodeUtf8(run.utf8)) {
      // The variation selector and the zero-width joiner count as the face's own even if it lacks
      // them, since a cut there would break an emoji sequence into separate pictures.
      const bool own = c == 0xFE0F || c == 0x200D || Provides(run.family, c);
      if (own != pieceOwn) flush();
      pieceOwn = own;
      piece.push_back(c);
    }
    flush();
    // Pieces were gathered in reading order, but the result runs from left to right on screen, so
    // in a right-to-left run the last piece comes first. The letters inside a piece keep their
    // logical order.
    if (run.rightToLeft) std::reverse(pieces.begin(), pieces.end());
    for (ScriptRun& p : pieces) out.push_back(std::move(p));
  }
  return out;
}

int FontLibrary::RunWidth(const ScriptRun& run, int pixels) {
  TTF_Font* font = Get(run.family, pixels);
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) != 0) return 0;
  // The bitmap face is measured at 109 and scaled: a width of 136 at 40 pixels gives 136 * 40 /
  // 109, rounded to 50.
  if (run.family == FontFamily::Emoji)
    return static_cast<int>(std::lround(w * static_cast<double>(pixels) / kEmojiSize));
  return w;
}

float FontLibrary::LineWidth(std::string_view utf8, float fontSize) {
  const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
  std::string key = std::to_string(pixels);
  // Ends the digits of the size, so size 1 with text "2a" and size 12 with "a" get different keys.
  key += '\x1f';
  key += utf8;
  if (auto it = widths_.find(key); it != widths_.end()) return it->second;
  float width = 0.f;
  for (const ScriptRun& run : Runs(utf8)) width += static_cast<float>(RunWidth(run, pixels));
  width *= fontSize / static_cast<float>(pixels);
  if (widths_.size() > 8192) widths_.clear();  // layout asks again for the few it needs
  widths_.emplace(std::move(key), width);
  return width;
}

}  // namespace rk::sdl
