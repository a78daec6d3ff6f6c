#pragma once
// The coin balance's bus keys. CoinController derives from it.
//   UPDATE_COIN (): after every change of the balance.

#include "engine/Enum.h"

namespace rusket {

struct CoinControllerKeys {
  RK_ENUM(EVENT, UPDATE_COIN)
};

}  // namespace rusket
