#pragma once
// The fever gauge and fever time. For now: its events and its class-wide status.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class FeverController : public rk::Component {
 public:
  RK_ENUM(STATUS, NORMAL, FEVER)
  RK_ENUM(EVENT, GAUGE_UP, GAUGE_DOWN, GAUGE_RESET, CHANGE_STATUS)

  /// FEVER while fever time runs.
  static inline STATUS status = STATUS::NORMAL;
};

}  // namespace rusket
