#pragma once
// The stage background's bus keys and class-wide status. FieldController derives from it.
//   CHANGE_FIELD (int field ID): show that field behind a fade; CHANGE_EFFECT (EFFECT): DARK when
//   an event or fever begins, NORMAL when it ends (the stage stays dark until the last one ends);
//   SCREEN_SHAKE (): shake the stage; FADE_OUT () when the screen is dark during a change; FADE_IN ()
//   when a change has ended.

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
