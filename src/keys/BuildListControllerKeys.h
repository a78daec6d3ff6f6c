#pragma once
// The building list's bus keys. BuildListController derives from it.
//   BUY (Build*): a building was added or went up a level; SELL (int): building ID was sold.

#include "engine/Enum.h"

namespace rusket {

struct BuildListControllerKeys {
  RK_ENUM(EVENT, BUY, SELL)
};

}  // namespace rusket
