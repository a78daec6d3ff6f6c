#pragma once
// The flying coins' bus keys and kinds. GameCoin derives from it.
//   Handled by CoinController: POPUP_COIN, MAKE_COIN, THIEF_COIN (glm::vec3, int, KIND);
//   MAKE_COINS (RandomPos, int value, int count, KIND); ADD (int); ADD_LONG (std::int64_t).

#include "engine/Enum.h"

namespace rusket {

struct GameCoinKeys {
  RK_ENUM(EVENT, POPUP_COIN, MAKE_COIN, MAKE_COINS, THIEF_COIN, ADD, ADD_LONG)
  RK_ENUM(KIND, BOT_COIN, CENTER_COIN, BELT_JUMP, DIRECT, DROP)
};

}  // namespace rusket
