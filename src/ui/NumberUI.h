#pragma once
// Number displays: a label showing a number that rolls from the shown value to a new one over a
// set time, in a fixed format and alignment, with text before and after it. NumberUI holds a
// 32-bit float, NumberLongUI a 64-bit integer (the coin balance).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Enum.h"
#include "engine/Object.h"

namespace rk {
class Label;
}

namespace rusket {

/// Roll settings of a display: roll instead of jumping, over `time` seconds (0 counts as 1).
struct NumberChange {
  bool isChange = false;
  float time = 1.f;
};
struct NumberLongChange {
  bool isChange = false;
  float time = 1.f;
};

/// What both displays share: alignment, format, label and texts around the number.
class NumberDisplay : public rk::Component {
 public:
  RK_ENUM(Align, LEFT, CENTER, RIGHT)
  RK_ENUM(Format, None, Comma, Fixed, Pecentage)

  /// Run when a roll reaches its end.
  std::function<void()> Finished;
  rk::Weak<rk::Label> label;
  float time = 0.f;
  float step = 0.f;
  Align curAlign = Align::LEFT;
  Format curFormat = Format::None;
  Align align = Align::LEFT;
  Format format = Format::None;
  std::string frontText;
  std::string backText;

  void Awake() override;

 protected:
  void ApplyAlign();
  void Show(const std::string& number);

 private:
  std::string text_;  // the label's text, composed in place
};

class NumberUI : public NumberDisplay {
 public:
  float startnum = 0.f;
  float curnum = 0.f;
  float testNumber = 0.f;
  bool isStartZero = false;
  NumberChange animate;

  float value() const { return value_; }
  /// Sets the target and starts the change (a jump, or a roll from the shown value).
  void value(float v);
  /// Target, shown value, start and mirror become `v` at once, without a roll.
  void holdvalue(float v);
  void Initialize() { holdvalue(0.f); }
  /// Restarts the roll from the shown value.
  void SetTween();
  /// Shows `num` at once, leaving the target alone.
  void ChangeNumber(float num);
  void CheckOption();
  void UpdateView();
  /// The text of `v` in `fmt`.
  static std::string FormatNumber(float v, Format fmt);

  void Update() override;

 private:
  float value_ = 0.f;
};

class NumberLongUI : public NumberDisplay {
 public:
  std::int64_t startnum = 0;
  std::int64_t curnum = 0;
  std::int64_t testNumber = 0;
  NumberLongChange animate;

  std::int64_t value() const { return value_; }
  void value(std::int64_t v);
  void holdvalue(std::int64_t v);
  void Initialize() { holdvalue(0); }
  void SetTween();
  void ChangeNumber(std::int64_t num);
  void CheckOption();
  void UpdateView();
  static std::string FormatNumber(std::int64_t v, Format fmt);

  void Update() override;

 private:
  std::int64_t value_ = 0;
};

}  // namespace rusket
