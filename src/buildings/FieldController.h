#pragma once
// The field (map) shown behind the belt. For now: its events and its class-wide status.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class FieldController : public rk::Component {
 public:
  RK_ENUM(STATUS, NORMAL, CHANGE)
  RK_ENUM(EFFECT, NORMAL, DARK)
  RK_ENUM(EVENT, CHANGE_FIELD, CHANGE_EFFECT, SCREEN_SHAKE, FADE_OUT, FADE_IN, UNLOCK)

  /// CHANGE while a field change with its fade runs.
  static inline STATUS status = STATUS::NORMAL;
};

}  // namespace rusket
