#pragma once
// The home map's building places' bus keys. BuildObject derives from it.
//   GET_REWARD (): a building's reward was collected.

#include "engine/Enum.h"

namespace rusket {

struct BuildObjectKeys {
  RK_ENUM(EVENT, GET_REWARD)
};

}  // namespace rusket
