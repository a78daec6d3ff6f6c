#pragma once
// The belt's bus keys. TargetController derives from it.
//   BELT_SHOW (bool) shows or hides the belt.

#include "engine/Enum.h"

namespace rusket {

struct TargetControllerKeys {
  RK_ENUM(EVENT, TOUCH, BELT_SHOW, BELT_MOVE, ITEM_MAKE, CHANGE_FIELD, ITEM_CLEAR_ALL)
};

}  // namespace rusket
