/*
 * Edits a string from keyboard text and mirrors it in a label with a blinking caret. Typed text is
 * applied to a copy of the value and goes through SetValue, which cuts it, drops non-changes,
 * refreshes the label and tells the change listeners. Each refresh restarts the blink, and Update
 * places the caret again as time passes.
 */
#include "engine/ui/TextInput.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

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
    // Cuts only where a code point starts: limit 3 on "héllo" stops at byte 4 and keeps "hél"
    // whole.
    if (seen++ == limit) {
      s.resize(i);
      return;
    }
  }
}

}  // namespace

void TextInput::SetValue(std::string value) {
  if (limit_ > 0) CutToCodePoints(value, limit_);
  // Compared after the cut, so text that only differs past the limit neither restarts the blink
  // nor reaches listeners.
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

void TextInput::SetCaret(Widget* caret) {
  caret_ = caret;
  PlaceCaret();
}

void TextInput::Show() {
  // Typed text is shown as typed: markup in it must not turn into colours.
  if (Label* label = label_.Get()) label->SetText(value_.empty() && !focused_ ? defaultText_ : value_);
  // Lit at once after every change, so the caret never hides while the player types.
  blinkFrom_ = Time::RealTimeSinceStartup();
  PlaceCaret();
}

bool TextInput::CaretShown() const {
  const Widget* caret = caret_.Get();
  return caret != nullptr && caret->GetGameObject().ActiveSelf();
}

void TextInput::PlaceCaret() {
  Widget* caret = caret_.Get();
  if (caret == nullptr) return;
  const double since = Time::RealTimeSinceStartup() - blinkFrom_;
  // With a half blink of 0.5 s, 0.7 s is dark and 1.2 s wraps to 0.2 s, lit again.
  const bool lit = focused_ && std::fmod(since, 2.0 * kBlinkSeconds) < kBlinkSeconds;
  GameObject& object = caret->GetGameObject();
  if (object.ActiveSelf() != lit) object.SetActive(lit);
  const Label* label = label_.Get();
  if (!lit || label == nullptr) return;
  const float height = label->PrintedLineHeight() * 0.8f;
  const float width = std::max(2.f, height * 0.08f);
  caret->SetSize({width, height});
  // A hair's gap from the last letter.
  const glm::vec2 end = label->GetGameObject().World2D().Apply(label->EndPoint(width / 2.f + 2.f));
  const glm::vec3 at = object.Position();
  object.SetPosition({end.x, end.y, at.z});
}

void TextInput::Update() { PlaceCaret(); }

void TextInput::Notify(const std::vector<TextHandler>& list) {
  // A handler may destroy this field, add listeners or change the value, so the loop runs on local
  // copies and checks life before each call.
  const LifeRef life = Life();
  const auto copy = list;
  const std::string value = value_;
  for (const auto& handler : copy)
    if (life->alive && handler) handler(value);
}

void TextInput::Submit() {
  const LifeRef life = Life();
  Notify(onSubmit_);
  // Submitting puts the text down, as a phone's keyboard closes.
  if (life->alive && focused_) UISystem::Of(GetEngine()).SetFocus(nullptr);
}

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
  // Removes the trailing continuation bytes and then the lead byte, so one backspace takes a whole
  // code point.
  if (text == "\b") {
    while (!next.empty() && IsContinuation(next.back())) next.pop_back();
    if (!next.empty()) next.pop_back();
  } else {
    // A full field refuses the input here; a longer piece that starts below the limit is trimmed
    // by SetValue.
    if (limit_ > 0 && CodePoints(next) >= limit_) return;
    next.append(text);
  }
  SetValue(std::move(next));
}

}  // namespace rk
