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

void NumberUI::UpdateView() {
  if (!label) return;
  Show(FormatNumber(curnum, curFormat));
}

void NumberUI::CheckOption() {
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

void NumberUI::value(float v) {
  value_ = testNumber = v;
  CheckOption();
  if (!animate.isChange) {
    curnum = value_;
    UpdateView();
    return;
  }
  if (animate.time == 0.f) animate.time = 1.f;
  time = step = 0.f;
  startnum = isStartZero ? 0.f : curnum;
}

// The held value is rendered at once: without that the label would keep the old number until
// some later change.
void NumberUI::holdvalue(float v) {
  value_ = curnum = startnum = testNumber = v;
  CheckOption();
  UpdateView();
}

void NumberUI::SetTween() {
  startnum = curnum;
  time = step = 0.f;
}

void NumberUI::ChangeNumber(float num) {
  curnum = num;
  UpdateView();
}

void NumberUI::Update() {
  if (!animate.isChange || step >= 1.f) return;
  time += rk::Time::Delta();
  step = time / animate.time;
  if (step >= 1.f) {
    step = 1.f;
    if (Finished) Finished();
  }
  curnum = startnum + (value_ - startnum) * std::clamp(step, 0.f, 1.f);
  UpdateView();
}

// ---- NumberLongUI

std::string NumberLongUI::FormatNumber(std::int64_t v, Format fmt) {
  if (fmt == Format::None) return std::to_string(v);
  // As decimal digits: exact for any 64-bit balance.
  return FormatWith(FormatArg(FormatArg::Digits{std::to_string(v)}), fmt);
}

void NumberLongUI::UpdateView() {
  if (!label) return;
  Show(FormatNumber(curnum, curFormat));
}

void NumberLongUI::CheckOption() {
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

void NumberLongUI::value(std::int64_t v) {
  value_ = testNumber = v;
  CheckOption();
  if (!animate.isChange) {
    curnum = value_;
    UpdateView();
    return;
  }
  if (animate.time == 0.f) animate.time = 1.f;
  time = step = 0.f;
  startnum = curnum;
}

void NumberLongUI::holdvalue(std::int64_t v) {
  value_ = curnum = startnum = testNumber = v;
  CheckOption();
  UpdateView();
}

void NumberLongUI::SetTween() {
  startnum = curnum;
  time = step = 0.f;
}

void NumberLongUI::ChangeNumber(std::int64_t num) {
  curnum = num;
  UpdateView();
}

void NumberLongUI::Update() {
  if (!animate.isChange || step >= 1.f) return;
  time += rk::Time::Delta();
  step = time / animate.time;
  if (step >= 1.f) {
    step = 1.f;
    if (Finished) Finished();
  }
  if (step >= 1.f) {
    // The end of a roll shows the target exactly: single precision would miss it by a few
    // coins once balances pass 2^24.
    curnum = value_;
  } else {
    const float part = step * static_cast<float>(value_ - startnum);
    curnum = startnum + static_cast<std::int64_t>(part);
  }
  UpdateView();
}

}  // namespace rusket
