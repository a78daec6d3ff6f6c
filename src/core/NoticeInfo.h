#pragma once
// One requested message: its layout, its text (a text key or literal text) and the callbacks
// for its answers. NoticePopup::Open returns it shared, so callers set the callbacks afterwards.

#include <functional>
#include <string>

#include "engine/Enum.h"

namespace rusket {

RK_ENUM_NS(NoticeType, YesOrNo, Confirm);

struct NoticeInfo {
  std::function<void()> YesFunction;
  std::function<void()> NoFunction;
  NoticeType type = NoticeType::YesOrNo;
  std::string msg;
};

}  // namespace rusket
