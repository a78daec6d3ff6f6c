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

/// The value, its roll and its view, for a number type `T`. `Display` supplies
/// `FormatNumber(T, Format)`, `Between(from, to, step)` (a point of the roll before its end) and
/// `RollStart()` (where a roll begins).
template <typename Display, typename T, typename Change>
class NumberValueDisplay : public NumberDisplay {
 public:
  T startnum{};
  T curnum{};
  T testNumber{};
  Change animate;

  T value() const { return value_; }
  /// Sets the target and starts the change (a jump, or a roll from the shown value).
  void value(T v);
  /// Target, shown value, start and mirror become `v` at once, without a roll.
  void holdvalue(T v);
  void Initialize() { holdvalue(T{}); }
  /// Restarts the roll from the shown value.
  void SetTween();
  /// Shows `num` at once, leaving the target alone.
  void ChangeNumber(T num);
  void CheckOption();
  void UpdateView();

  void Update() override;

 private:
  T value_{};
};

class NumberUI : public NumberValueDisplay<NumberUI, float, NumberChange> {
 public:
  bool isStartZero = false;

  /// The text of `v` in `fmt`.
  static std::string FormatNumber(float v, Format fmt);
  static float Between(float from, float to, float step);
  float RollStart() const { return isStartZero ? 0.f : curnum; }
};

class NumberLongUI : public NumberValueDisplay<NumberLongUI, std::int64_t, NumberLongChange> {
 public:
  static std::string FormatNumber(std::int64_t v, Format fmt);
  static std::int64_t Between(std::int64_t from, std::int64_t to, float step);
  std::int64_t RollStart() const { return curnum; }
};

extern template class NumberValueDisplay<NumberUI, float, NumberChange>;
extern template class NumberValueDisplay<NumberLongUI, std::int64_t, NumberLongChange>;

}  // namespace rusket
