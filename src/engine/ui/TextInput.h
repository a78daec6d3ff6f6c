#pragma once
// A one-line text field: pressing it takes the keyboard focus; typed text goes into its label
// (the default text shows while it is empty); submit runs the submit listeners.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Collider.h"

namespace rk {

class Label;

class TextInput : public Collider {
 public:
  using TextHandler = std::function<void(const std::string&)>;

  const std::string& Value() const { return value_; }
  /// Replaces the text (cut to the character limit).
  void SetValue(std::string value);
  void SetLabel(Label* label);
  void SetDefaultText(std::string text);
  /// Most code points the field takes (0: no limit).
  void SetCharacterLimit(std::size_t limit) { limit_ = limit; }
  void AddOnSubmit(TextHandler handler) { onSubmit_.push_back(std::move(handler)); }
  void AddOnChange(TextHandler handler) { onChange_.push_back(std::move(handler)); }
  void Submit();
  bool Focused() const { return focused_; }

  bool TakesFocus() const override { return true; }
  void OnFocus(bool focused) override;
  void OnText(std::string_view text) override;

 private:
  void Show();
  void Notify(const std::vector<TextHandler>& list);

  std::string value_;
  std::string defaultText_;
  std::size_t limit_ = 0;
  Weak<Label> label_;
  bool focused_ = false;
  std::vector<TextHandler> onSubmit_;
  std::vector<TextHandler> onChange_;
};

}  // namespace rk
