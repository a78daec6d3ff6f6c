#pragma once
// The cats' bus keys (MAKE with the coin power, int). CatController derives from it.

#include "engine/Enum.h"

namespace rusket {

struct CatControllerKeys {
  RK_ENUM(EVENT, MAKE)
};

}  // namespace rusket
