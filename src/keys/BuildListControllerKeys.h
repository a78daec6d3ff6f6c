#pragma once
// The building list's bus keys (BUY and SELL carry the Build*). BuildListController derives
// from it.

#include "engine/Enum.h"

namespace rusket {

struct BuildListControllerKeys {
  RK_ENUM(EVENT, BUY, SELL)
};

}  // namespace rusket
