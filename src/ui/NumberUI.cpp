#include "ui/NumberUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/Format.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace rusket {

// ---- shared

void NumberDisplay::Awake() { label = GetGameObject().GetComponent<rk::Label>(); }

void NumberDisplay::ApplyAlign() {
  rk::Label* l = label.Get();
  if (!l) return;
  switch (align) {
    case Align::LEFT:
      l->SetPivot({0.f, 0.5f});
      break;
    case Align::CENTER:
      l->SetPivot({0.5f, 0.5f});
      break;
    case Align::RIGHT:
      l->SetPivot({1.f, 0.5f});
      break;
  }
  curAlign = align;
}

void NumberDisplay::Show(const std::string& number) {
  rk::Label* l = label.Get();
  if (!l) return;
  text_.assign(frontText);
  text_ += number;
  text_ += backText;
  l->SetText(text_);
}

// ---- value, roll and view

template <typename Display, typename T, typename Change>
void NumberValueDisplay<Display, T, Change>::value(T v) {
  value_ = testNumber = v;
  CheckOption();
  if (!animate.isChange) {
    curnum = value_;
    UpdateView();
    return;
  }
  if (animate.time == 0.f) animate.time = 1.f;
  time = step = 0.f;
  startnum = static_cast<const Display&>(*this).RollStart();
}

// The held value is rendered at once: without that the label would keep the old number until
// some later change.
template <typename Display, typename T, typename Change>
void NumberValueDisplay<Display, T, Change>::holdvalue(T v) {
  value_ = curnum = startnum = testNumber = v;
  CheckOption();
  UpdateView();
}

template <typename Display, typename T, typename Change>
void NumberValueDisplay<Display, T, Change>::SetTween() {
  startnum = curnum;
  time = step = 0.f;
}

template <typename Display, typename T, typename Change>
void NumberValueDisplay<Display, T, Change>::ChangeNumber(T num) {
  curnum = num;
  UpdateView();
}

template <typename Display, typename T, typename Change>
void NumberValueDisplay<Display, T, Change>::CheckOption() {
  if (align != curAlign) {
    ApplyAlign();
    UpdateView();
  }
  if (format != curFormat) {
    curFormat = format;
    UpdateView();
  }
  if (testNumber != value_) value(testNumber);
}

template <typename Display, typename T, typename Change>
void NumberValueDisplay<Display, T, Change>::UpdateView() {
  if (!label) return;
  Show(Display::FormatNumber(curnum, curFormat));
}

template <typename Display, typename T, typename Change>
void NumberValueDisplay<Display, T, Change>::Update() {
  if (!animate.isChange || step >= 1.f) return;
  time += rk::Time::Delta();
  step = time / animate.time;
  if (step >= 1.f) {
    step = 1.f;
    if (Finished) Finished();
  }
  // The end of a roll shows the target exactly.
  curnum = step >= 1.f ? value_ : Display::Between(startnum, value_, std::max(step, 0.f));
  UpdateView();
}

template class NumberValueDisplay<NumberUI, float, NumberChange>;
template class NumberValueDisplay<NumberLongUI, std::int64_t, NumberLongChange>;

namespace {

std::int32_t ToInt32(float v) {
  if (std::isnan(v)) return 0;
  const double t = std::trunc(static_cast<double>(v));
  return static_cast<std::int32_t>(std::clamp(t,
                                              static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                              static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

// The display formats "{0:#,##0}", "{0:F2}" and "{0:0%}", by their format strings.
std::string FormatWith(const FormatArg& v, NumberDisplay::Format fmt) {
  switch (fmt) {
    case NumberDisplay::Format::Comma:
      return FormatValue(v, "#,##0");
    case NumberDisplay::Format::Fixed:
      return FormatValue(v, "F2");
    case NumberDisplay::Format::Pecentage:
      return FormatValue(v, "0%");
    case NumberDisplay::Format::None:
      break;
  }
  return {};
}

}  // namespace

// ---- NumberUI

std::string NumberUI::FormatNumber(float v, Format fmt) {
  if (fmt == Format::None) return std::to_string(ToInt32(v));
  return FormatWith(FormatArg(v), fmt);
}

float NumberUI::Between(float from, float to, float step) { return from + (to - from) * step; }

// ---- NumberLongUI

std::string NumberLongUI::FormatNumber(std::int64_t v, Format fmt) {
  if (fmt == Format::None) return std::to_string(v);
  // As decimal digits: exact for any 64-bit balance.
  return FormatWith(FormatArg(FormatArg::Digits{std::to_string(v)}), fmt);
}

// Single precision would miss the target by a few coins once balances pass 2^24, which is why
// the end of the roll is exact; on the way a float fraction of the distance is close enough.
std::int64_t NumberLongUI::Between(std::int64_t from, std::int64_t to, float step) {
  return from + static_cast<std::int64_t>(step * static_cast<float>(to - from));
}

}  // namespace rusket
