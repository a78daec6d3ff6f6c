#pragma once
// A one-line text field: pressing it takes the keyboard focus; typed text goes into its label
// (the default text shows while it is empty); submit (return) runs the submit listeners and
// ends the focus. While focused a caret blinks after the last character (typing keeps
// it lit); characters past the limit are refused.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Collider.h"

namespace rk {

class Label;
class Widget;

class TextInput : public Collider {
 public:
  using TextHandler = std::function<void(const std::string&)>;

  const std::string& Value() const { return value_; }
  /// Replaces the text (cut to the character limit).
  void SetValue(std::string value);
  void SetLabel(Label* label);
  void SetDefaultText(std::string text);
  /// The caret: shown, placed and sized at the label's end while focused (its own object goes on
  /// and off with the blink), hidden otherwise.
  void SetCaret(Widget* caret);
  /// Half a blink: the caret is lit this long, then dark as long.
  static constexpr double kBlinkSeconds = 0.5;
  /// Lit at this moment (false without a caret).
  bool CaretShown() const;
  /// Most code points the field takes (0: no limit).
  void SetCharacterLimit(std::size_t limit) { limit_ = limit; }
  void AddOnSubmit(TextHandler handler) { onSubmit_.push_back(std::move(handler)); }
  void AddOnChange(TextHandler handler) { onChange_.push_back(std::move(handler)); }
  void Submit();
  bool Focused() const { return focused_; }

  bool TakesFocus() const override { return true; }
  void OnFocus(bool focused) override;
  void OnText(std::string_view text) override;
  void Update() override;

 private:
  void Show();
  void PlaceCaret();
  void Notify(const std::vector<TextHandler>& list);

  std::string value_;
  std::string defaultText_;
  std::size_t limit_ = 0;
  Weak<Label> label_;
  Weak<Widget> caret_;
  double blinkFrom_ = 0;  // real time the current blink started
  bool focused_ = false;
  std::vector<TextHandler> onSubmit_;
  std::vector<TextHandler> onChange_;
};

}  // namespace rk
