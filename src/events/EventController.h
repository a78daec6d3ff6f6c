#pragma once
// The random-event scheduler. For now: its events and its class-wide status.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class EventController : public rk::Component {
 public:
  RK_ENUM(STATUS, NORMAL, EVENT)
  RK_ENUM(EVENT, START)

  /// EVENT while a random-event object is on the stage.
  static inline STATUS status = STATUS::NORMAL;
};

}  // namespace rusket
