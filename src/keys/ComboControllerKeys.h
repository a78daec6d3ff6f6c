#pragma once
// The combo's bus keys. ComboController derives from it.
//   COMBO_SUCCESS (), COMBO_FAIL (), COMBO_COUNT (int combo: raised before TopCombo moves).

#include "engine/Enum.h"

namespace rusket {

struct ComboControllerKeys {
  RK_ENUM(EVENT, COMBO_SUCCESS, COMBO_FAIL, COMBO_COUNT)
};

}  // namespace rusket
