#pragma once
// The field list's bus keys. FieldListController derives from it.
//   UNLOCK (int field ID): the field's boss was beaten; the list clears it, opens the next one and
//   moves the stage there.

#include "engine/Enum.h"

namespace rusket {

struct FieldListControllerKeys {
  RK_ENUM(EVENT, UNLOCK)
};

}  // namespace rusket
