#pragma once
// A flying coin. For now: its events and flight kinds (the coin income component handles them).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class GameCoin : public rk::Component {
 public:
  RK_ENUM(EVENT, POPUP_COIN, MAKE_COIN, MAKE_COINS, THIEF_COIN, ADD, ADD_LONG)
  RK_ENUM(KIND, BOT_COIN, CENTER_COIN, BELT_JUMP, DIRECT, DROP)
};

}  // namespace rusket
