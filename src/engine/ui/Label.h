#pragma once
// A widget that draws text with inline markup (see TextMarkup.h), measured through the
// backend's TextMetrics so that layout matches what is drawn.
//
// Overflow:
//   ResizeFreely  one line per '\n', the widget takes the text's size;
//   ResizeHeight  wraps and grows in height: at the widget's width, which stays; or, with
//                 SetMaxWidth, at that width, and the widget takes the longest line's width;
//   Shrink        wraps at the widget's width and scales the text down until it fits the size
//                 (with SetWrap(false) each line stays whole and only scales: a name on a plate).
// A label bound to a localisation key (SetKey) shows that key's text and follows language changes.
//
// Alignment: Left, Center and Right hold in every language; Start is the side a line begins on in
// the current language (left, or right in a right-to-left one) and End the other, so blocks of
// running text (a row's name and detail) read from the right edge in Arabic without each row
// knowing the language.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextMarkup.h"
#include "engine/ui/Widget.h"

namespace rk {

class Label : public Widget {
 public:
  enum class Overflow : std::uint8_t { ResizeFreely, ResizeHeight, Shrink };
  enum class Alignment : std::uint8_t { Left, Center, Right, Start, End };

  /// The text as set, markup included (the localised text for a bound label).
  const std::string& Text() const;
  /// Sets literal text and unbinds the label from its key. The text is copied into the
  /// label's own buffer, so a label refreshed every frame keeps its storage.
  void SetText(std::string_view text);
  /// Binds the label to a localisation key; its text follows the current language.
  void SetKey(std::string key);
  const std::string& Key() const { return key_; }
  /// The text without markup (the text itself while markup is off).
  std::string PlainText() const { return markup_ ? StripMarkup(Text()) : Text(); }
  /// Off: the text is drawn as it stands, brackets and all (names a player typed).
  void SetMarkup(bool on);
  bool Markup() const { return markup_; }

  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  Overflow GetOverflow() const { return overflow_; }
  void SetOverflow(Overflow overflow);
  Alignment GetAlignment() const { return alignment_; }
  void SetAlignment(Alignment alignment) { alignment_ = alignment; }
  /// Left, Center or Right: Start and End resolved for the current language's direction.
  Alignment ResolvedAlignment() const;
  /// Off: Shrink scales lines down without breaking them.
  bool Wraps() const { return wrap_; }
  void SetWrap(bool on);
  /// Wrap width for ResizeHeight; 0 uses the widget's width.
  float MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(float width);
  void SetSize(glm::vec2 size) override;

  /// Lays the text out now if anything changed; also run before every draw.
  void Refresh();
  std::size_t LineCount() const;
  /// The font size after shrinking (equals FontSize() unless Shrink scaled it down).
  float PrintedFontSize() const;
  /// Width and height the text takes at the printed font size.
  glm::vec2 PrintedSize() const;
  /// Height of one printed line.
  float PrintedLineHeight() const;
  /// Where a caret after the last character goes, in the object's local units: the middle of the
  /// last line at its end (its left end on a right-to-left line; an empty text's line runs the
  /// current language's way), moved `past` further the way the line runs.
  glm::vec2 EndPoint(float past = 0.f) const;

  void Fill(DrawList& out, const DrawState& state) override;

 protected:
  void SyncLayout() const override { const_cast<Label*>(this)->Refresh(); }

 private:
  struct Piece {
    std::string text;
    std::uint32_t run = 0;
    std::uint32_t line = 0;
    float x = 0.f;  // from the line's left end
    float width = 0.f;
  };

  void Layout();
  void Wrap(float fontSize, float wrapWidth);

  mutable std::string text_;
  std::string key_;
  float fontSize_ = 24.f;
  Overflow overflow_ = Overflow::ResizeFreely;
  Alignment alignment_ = Alignment::Left;
  float maxWidth_ = 0.f;
  bool markup_ = true;
  bool wrap_ = true;

  // Layout cache.
  mutable bool dirty_ = true;
  mutable std::uint64_t locRevision_ = 0;
  mutable bool textChanged_ = true;
  std::vector<TextRun> runs_;
  std::vector<glm::vec4> colorStack_;    // scratch of the markup parser
  std::vector<std::string> spareTexts_;  // strings of the last layout's pieces, for the next
  std::vector<Piece> pieces_;
  std::vector<float> lineWidths_;
  std::u32string wordChars_;  // scratch of the Thai word breaking
  std::vector<std::size_t> wordStarts_;
  std::vector<std::size_t> wordBreaks_;
  std::vector<char> lineRtl_;  // lines whose first strong character is Arabic: pieces go right to left
  float printedFontSize_ = 24.f;
  glm::vec2 printedSize_{0.f};
};

}  // namespace rk
