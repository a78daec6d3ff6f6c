#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/text/Localization.h"
#include "engine/text/Script.h"
#include "engine/text/WordBreak.h"

namespace rk {

namespace {

// Reads the UTF-8 sequence length from its lead byte: 0xE2 >> 4 is 0xE, so 3. A stray continuation
// or invalid byte counts as 1, which keeps the caller moving forward.
std::size_t CodePointLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

// Marks drawn on the character before them (Thai vowels and tones, Arabic vowels, Latin accents,
// kana voicing, joiners and variation selectors): a line never starts with one.
bool IsCombiningMark(char32_t c) {
  return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
         (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x3099 && c <= 0x309A) || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F);
}

// The end of the character at `at` with the marks that sit on it.
std::size_t ClusterEnd(std::string_view s, std::size_t at) {
  std::size_t end = at + CodePointLength(static_cast<unsigned char>(s[at]));
  while (end < s.size()) {
    const std::size_t length = CodePointLength(static_cast<unsigned char>(s[end]));
    const std::u32string c = DecodeUtf8(s.substr(end, length));
    if (c.empty() || !IsCombiningMark(c[0])) break;
    end += length;
  }
  return std::min(end, s.size());
}

// Chinese and Japanese are written without spaces and may break before any of their characters,
// so such a token fills the rest of a line instead of moving whole to the next.
bool BreaksBefore(std::string_view token) {
  if (token.empty()) return false;
  const std::u32string first =
      DecodeUtf8(token.substr(0, CodePointLength(static_cast<unsigned char>(token[0]))));
  if (first.empty()) return false;
  const char32_t c = first[0];
  return (c >= 0x3040 && c <= 0x30FF) ||  // kana
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF);  // ideographs, full-width forms
}

// Cuts a token holding Thai into words: fills `chars` with its code points, `starts` with each
// one's byte offset (and the token's end) and `breaks` with the code point indices a word starts
// at. False, and nothing to split, for a token without Thai.
bool SplitWords(std::string_view token, std::u32string& chars, std::vector<std::size_t>& starts,
                std::vector<std::size_t>& breaks) {
  breaks.clear();
  // Thai is U+0E00..U+0E7F, in UTF-8 E0 B8 xx or E0 B9 xx: most tokens are passed over here.
  if (token.find("\xE0\xB8") == std::string_view::npos && token.find("\xE0\xB9") == std::string_view::npos)
    return false;
  chars.clear();
  starts.clear();
  bool thai = false;
  for (std::size_t at = 0; at < token.size();) {
    const std::size_t length =
        std::min(CodePointLength(static_cast<unsigned char>(token[at])), token.size() - at);
    const std::u32string c = DecodeUtf8(token.substr(at, length));
    chars.push_back(c.empty() ? U'\uFFFD' : c[0]);
    thai = thai || FamilyOf(chars.back()) == FontFamily::Thai;
    starts.push_back(at);
    at += length;
  }
  if (!thai) return false;
  starts.push_back(token.size());
  ThaiWordBreaker().Breaks(chars, breaks);
  return !breaks.empty();
}

}  // namespace

// For a bound label the string is looked up again only when the localisation revision moved or the
// key was just set. dirty_ goes up only if the string really differs, so a language change that
// leaves it equal costs no layout.
const std::string& Label::Text() const {
  if (!key_.empty()) {
    const Localization& loc = Localization::Shared();
    if (loc.Revision() != locRevision_ || textChanged_) {
      locRevision_ = loc.Revision();
      std::string now = loc.Get(key_);
      if (now != text_) {
        text_ = std::move(now);
        dirty_ = true;
      }
    }
  }
  textChanged_ = false;
  return text_;
}

void Label::SetText(std::string_view text) {
  // Unbinds before the comparison, so setting the very text a key currently shows still detaches
  // the label from that key.
  key_.clear();
  if (text == text_) return;
  text_.assign(text);
  dirty_ = true;
}

void Label::SetKey(std::string key) {
  if (!key.empty() && key == key_) return;  // bound already: the text follows the language on its own
  key_ = std::move(key);
  textChanged_ = true;  // read the key's text on the next look
  dirty_ = true;
}

void Label::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  dirty_ = true;
}

void Label::SetOverflow(Overflow overflow) {
  if (overflow == overflow_) return;
  overflow_ = overflow;
  dirty_ = true;
}

void Label::SetMarkup(bool on) {
  if (on == markup_) return;
  markup_ = on;
  dirty_ = true;
}

void Label::SetWrap(bool on) {
  if (on == wrap_) return;
  wrap_ = on;
  dirty_ = true;
}

void Label::SetMaxWidth(float width) {
  if (width == maxWidth_) return;
  maxWidth_ = width;
  dirty_ = true;
}

void Label::SetSize(glm::vec2 size) {
  if (size == StoredSize()) return;
  Widget::SetSize(size);
  // ResizeFreely wraps at no width and overwrites the size itself, so there the size is no input
  // to the layout. Layout stores its results through Widget::SetSize, which bypasses this override
  // and so doesn't raise dirty_ again.
  if (overflow_ != Overflow::ResizeFreely) dirty_ = true;
}

Label::Alignment Label::ResolvedAlignment() const {
  if (alignment_ != Alignment::Start && alignment_ != Alignment::End) return alignment_;
  const bool rightToLeft = Localization::Shared().RightToLeft();
  return (alignment_ == Alignment::Start) != rightToLeft ? Alignment::Left : Alignment::Right;
}

std::size_t Label::LineCount() const {
  const_cast<Label*>(this)->Refresh();
  return lineWidths_.size();
}

float Label::PrintedFontSize() const {
  const_cast<Label*>(this)->Refresh();
  return printedFontSize_;
}

glm::vec2 Label::PrintedSize() const {
  const_cast<Label*>(this)->Refresh();
  return printedSize_;
}

float Label::PrintedLineHeight() const {
  const_cast<Label*>(this)->Refresh();
  return GetEngine().GetBackend().Text().LineHeight(printedFontSize_);
}

glm::vec2 Label::EndPoint(float past) const {
  const float lineHeight = PrintedLineHeight();
  const glm::vec2 size = Size();
  const glm::vec2 center = LocalCenter();
  // As Fill lays the lines out.
  const float top = center.y + size.y * 0.5f - std::max(0.f, size.y - printedSize_.y) * 0.5f;
  const std::size_t line = lineWidths_.empty() ? 0 : lineWidths_.size() - 1;
  const float width = lineWidths_.empty() ? 0.f : lineWidths_[line];
  float start = center.x - size.x * 0.5f;
  const Alignment alignment = ResolvedAlignment();
  if (alignment == Alignment::Center) start += (size.x - width) * 0.5f;
  if (alignment == Alignment::Right) start += size.x - width;
  const bool rtl = line < lineRtl_.size() && lineRtl_[line] != 0 ? lineRtl_[line] > 0
                                                                 : Localization::Shared().RightToLeft();
  return {rtl ? start - past : start + width + past, top - (static_cast<float>(line) + 0.5f) * lineHeight};
}

void Label::Refresh() {
  Text();  // picks up a language change
  if (!dirty_) return;
  // Lowered before Layout runs, so that a Refresh reached from inside it would return at once
  // instead of recursing.
  dirty_ = false;
  Layout();
}

void Label::Layout() {
  if (markup_) {
    ParseMarkup(text_, runs_, colorStack_);
  } else if (text_.empty()) {
    runs_.clear();
  } else {
    runs_.resize(1);
    runs_[0] = TextRun{};
    runs_[0].text.assign(text_);
  }
  switch (overflow_) {
    case Overflow::ResizeFreely:
      Wrap(fontSize_, 0.f);
      Widget::SetSize(printedSize_);
      break;
    case Overflow::ResizeHeight: {
      const float wrap = maxWidth_ > 0.f ? maxWidth_ : StoredSize().x;
      Wrap(fontSize_, wrap);
      Widget::SetSize({maxWidth_ > 0.f ? printedSize_.x : StoredSize().x, printedSize_.y});
      break;
    }
    case Overflow::Shrink: {
      // Step the size down a point at a time: what a reader would pick, and few layouts.
      float size = fontSize_;
      const float smallest = std::max(1.f, fontSize_ * 0.1f);
      for (;;) {
        Wrap(size, wrap_ ? StoredSize().x : 0.f);
        if ((printedSize_.x <= StoredSize().x + 0.01f && printedSize_.y <= StoredSize().y + 0.01f) ||
            size <= smallest)
          break;
        size = std::max(smallest, size - 1.f);
      }
      break;
    }
  }
}

void Label::Wrap(float fontSize, float wrapWidth) {
  TextMetrics& metrics = GetEngine().GetBackend().Text();
  printedFontSize_ = fontSize;
  // The pieces' strings are kept aside for this layout's pieces, first for first.
  for (auto it = pieces_.rbegin(); it != pieces_.rend(); ++it) {
    it->text.clear();
    spareTexts_.push_back(std::move(it->text));
  }
  pieces_.clear();
  lineWidths_.assign(1, 0.f);
  std::uint32_t line = 0;
  float x = 0.f;
  bool wrappedLineStart = false;  // spaces that open a wrapped line are dropped

  auto newLine = [&](bool wrapped) {
    // Trailing spaces of a wrapped line take no width.
    if (wrapped && !pieces_.empty() && pieces_.back().line == line) {
      Piece& last = pieces_.back();
      const std::size_t end = last.text.find_last_not_of(' ');
      const std::size_t keep = end == std::string::npos ? 0 : end + 1;
      if (keep < last.text.size()) {
        last.text.resize(keep);
        const float width = metrics.LineWidth(last.text, fontSize);
        lineWidths_[line] -= last.width - width;
        last.width = width;
      }
    }
    ++line;
    x = 0.f;
    lineWidths_.push_back(0.f);
    wrappedLineStart = wrapped;
  };
  auto append = [&](std::uint32_t run, std::string_view token, float width) {
    if (pieces_.empty() || pieces_.back().run != run || pieces_.back().line != line) {
      pieces_.push_back({{}, run, line, x, 0.f});
      if (!spareTexts_.empty()) {
        pieces_.back().text = std::move(spareTexts_.back());
        spareTexts_.pop_back();
      }
    }
    Piece& p = pieces_.back();
    p.text.append(token);
    // The piece is drawn as one string: measure it whole, since words measured one by one lose
    // their kerning and their rounding, and the next colour's piece would start inside this one.
    const float whole = p.text.size() == token.size() ? width : metrics.LineWidth(p.text, fontSize);
    x += whole - p.width;
    p.width = whole;
    lineWidths_[line] = x;
  };

  // One word: to the next line when it does not fit the rest of this one, cut between clusters when
  // it is wider than a whole line.
  auto placeWord = [&](std::uint32_t r, std::string_view token) {
    float width = metrics.LineWidth(token, fontSize);
    if (wrapWidth > 0.f && x > 0.f && x + width > wrapWidth) {
      const bool startsHere =
          BreaksBefore(token) &&
          x + metrics.LineWidth(token.substr(0, CodePointLength(static_cast<unsigned char>(token[0]))),
                                fontSize) <=
              wrapWidth;
      if (!startsHere) {
        newLine(true);
        wrappedLineStart = false;
      }
    }
    if (wrapWidth > 0.f && x + width > wrapWidth) {
      // A word wider than the line, or text without spaces going on from the line's middle:
      // break between code points.
      std::size_t start = 0;
      while (start < token.size()) {
        std::size_t cut = start;
        float taken = 0.f;
        while (cut < token.size()) {
          const std::size_t next = ClusterEnd(token, cut);
          const float w = metrics.LineWidth(token.substr(start, next - start), fontSize);
          if (x + w > wrapWidth && cut > start) break;
          cut = std::min(next, token.size());
          taken = w;
          if (x + w > wrapWidth) break;  // one code point wider than the line: it goes alone
        }
        append(r, token.substr(start, cut - start), taken);
        start = cut;
        if (start < token.size()) {
          newLine(true);
          wrappedLineStart = false;
        }
      }
      return;
    }
    append(r, token, width);
  };

  for (std::uint32_t r = 0; r < runs_.size(); ++r) {
    const std::string_view text = runs_[r].text;
    std::size_t i = 0;
    while (i < text.size()) {
      if (text[i] == '\n') {
        newLine(false);
        ++i;
        continue;
      }
      const bool space = text[i] == ' ';
      std::size_t end = i;
      while (end < text.size() && text[end] != '\n' && (text[end] == ' ') == space) ++end;
      const std::string_view token = text.substr(i, end - i);
      i = end;
      if (space) {
        if (wrappedLineStart && x == 0.f) continue;
        append(r, token, metrics.LineWidth(token, fontSize));
        continue;
      }
      wrappedLineStart = false;
      if (wrapWidth > 0.f && SplitWords(token, wordChars_, wordStarts_, wordBreaks_)) {
        // Thai writes no spaces between words: each word found in the run is placed on its own.
        std::size_t from = 0;
        for (const std::size_t at : wordBreaks_) {
          const std::size_t cut = wordStarts_[at];
          placeWord(r, token.substr(from, cut - from));
          from = cut;
        }
        placeWord(r, token.substr(from));
        continue;
      }
      placeWord(r, token);
    }
  }
  // A right-to-left line lays its pieces (one per colour) out from the right; each piece's own
  // characters are put in order when it is drawn.
  lineRtl_.assign(lineWidths_.size(), 0);
  for (const Piece& p : pieces_) {
    if (lineRtl_[p.line] != 0) continue;
    const int direction = StrongDirection(p.text);
    if (direction != 0) lineRtl_[p.line] = static_cast<char>(direction);
  }
  float widest = 0.f;
  for (float w : lineWidths_) widest = std::max(widest, w);
  printedSize_ = {widest, static_cast<float>(lineWidths_.size()) * metrics.LineHeight(fontSize)};
}

void Label::Fill(DrawList& out, const DrawState& state) {
  Refresh();
  const glm::vec4 base = FinalColor(state);
  if (base.a <= 0.f || pieces_.empty()) return;
  TextMetrics& metrics = GetEngine().GetBackend().Text();
  const float lineHeight = metrics.LineHeight(printedFontSize_);
  const Transform2D& t = GetGameObject().World2D();
  const glm::vec2 size = Size();
  const glm::vec2 center = LocalCenter();
  const float left = center.x - size.x * 0.5f;
  const float top = center.y + size.y * 0.5f - std::max(0.f, size.y - printedSize_.y) * 0.5f;
  const Alignment alignment = ResolvedAlignment();
  for (const Piece& p : pieces_) {
    if (p.text.empty()) continue;
    const float lineWidth = lineWidths_[p.line];
    float start = left;
    if (alignment == Alignment::Center) start += (size.x - lineWidth) * 0.5f;
    if (alignment == Alignment::Right) start += size.x - lineWidth;
    const bool rtl = p.line < lineRtl_.size() && lineRtl_[p.line] > 0;
    const TextRun& run = runs_[p.run];
    DrawText& d = out.AddText();
    d.text = p.text;
    const float x = rtl ? lineWidth - p.x - p.width : p.x;
    d.origin = t.Apply({start + x, top - static_cast<float>(p.line) * lineHeight});
    d.fontSize = printedFontSize_;
    d.color = run.colored ? glm::vec4(glm::vec3(run.color), run.color.a * base.a) : base;
    d.strike = run.strike;
    d.rotationDeg = t.rotationDeg;
    d.scale = std::abs(t.scale.y);
    d.clip = state.clip;
  }
}

}  // namespace rk
