#pragma once
// The field's bus keys and class-wide status. FieldController derives from it.
//   CHANGE_EFFECT (EFFECT); SCREEN_SHAKE ().

#include "engine/Enum.h"

namespace rusket {

struct FieldControllerKeys {
  RK_ENUM(STATUS, NORMAL, CHANGE)
  RK_ENUM(EFFECT, NORMAL, DARK)
  RK_ENUM(EVENT, CHANGE_FIELD, CHANGE_EFFECT, SCREEN_SHAKE, FADE_OUT, FADE_IN, UNLOCK)

  /// CHANGE while a field change with its fade runs.
  static inline STATUS status = STATUS::NORMAL;
};

}  // namespace rusket
