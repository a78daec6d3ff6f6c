#pragma once
// The fever gauge's bus keys and class-wide status. FeverController derives from it.

#include "engine/Enum.h"

namespace rusket {

struct FeverControllerKeys {
  RK_ENUM(STATUS, NORMAL, FEVER)
  /// GAUGE_UP (float), GAUGE_DOWN (float), GAUGE_RESET (unused), CHANGE_STATUS (STATUS).
  RK_ENUM(EVENT, GAUGE_UP, GAUGE_DOWN, GAUGE_RESET, CHANGE_STATUS)

  /// FEVER while fever time runs.
  static inline STATUS status = STATUS::NORMAL;
};

}  // namespace rusket
