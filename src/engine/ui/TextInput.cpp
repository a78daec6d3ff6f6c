#include "engine/ui/TextInput.h"

#include "engine/ui/Label.h"

namespace rk {

namespace {

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

void CutToCodePoints(std::string& s, std::size_t limit) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (IsContinuation(s[i])) continue;
    if (seen++ == limit) {
      s.resize(i);
      return;
    }
  }
}

}  // namespace

void TextInput::SetValue(std::string value) {
  if (limit_ > 0) CutToCodePoints(value, limit_);
  if (value == value_) return;
  value_ = std::move(value);
  Show();
  Notify(onChange_);
}

void TextInput::SetLabel(Label* label) {
  label_ = label;
  // Typed text is shown as typed: brackets in it are characters, not colours.
  if (label) label->SetMarkup(false);
  Show();
}

void TextInput::SetDefaultText(std::string text) {
  defaultText_ = std::move(text);
  Show();
}

void TextInput::Show() {
  // Typed text is shown as typed: markup in it must not turn into colours.
  if (Label* label = label_.Get()) label->SetText(value_.empty() && !focused_ ? defaultText_ : value_);
}

void TextInput::Notify(const std::vector<TextHandler>& list) {
  const LifeRef life = Life();
  const auto copy = list;
  const std::string value = value_;
  for (const auto& handler : copy)
    if (life->alive && handler) handler(value);
}

void TextInput::Submit() { Notify(onSubmit_); }

void TextInput::OnFocus(bool focused) {
  focused_ = focused;
  Show();
}

void TextInput::OnText(std::string_view text) {
  if (text == "\n" || text == "\r") {
    Submit();
    return;
  }
  std::string next = value_;
  if (text == "\b") {
    while (!next.empty() && IsContinuation(next.back())) next.pop_back();
    if (!next.empty()) next.pop_back();
  } else {
    if (limit_ > 0 && CodePoints(next) >= limit_) return;
    next.append(text);
  }
  SetValue(std::move(next));
}

}  // namespace rk
