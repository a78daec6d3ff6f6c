#pragma once
// The random-event scheduler's bus keys and class-wide status. EventController derives from it.

#include "engine/Enum.h"

namespace rusket {

struct EventControllerKeys {
  RK_ENUM(STATUS, NORMAL, EVENT)
  RK_ENUM(EVENT, START)

  /// EVENT while a random-event object is on the stage.
  static inline STATUS status = STATUS::NORMAL;
};

}  // namespace rusket
