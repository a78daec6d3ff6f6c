#pragma once
// The twenty missions. The platform's game service names the same kinds
// (Lark_Platform::ACHIEVEMENT_KIND is this enumeration).

#include "engine/Enum.h"

namespace rusket {

RK_ENUM_NS(ACHIEVEMENT_KIND, COIN_1000, COIN_1000000, COIN_100000000, LEVEL_10, LEVEL_100, LEVEL_200, ALLY_1,
           ALLY_10, COMBO_100, COMBO_1000, EVENT_THIEF_1, EVENT_LOTTO_1, EVENT_RICH_1, EVENT_BOMB_10,
           EVENT_CAT_10, COSTUME_BUY_1, FIELD_BUY_1, REBIRTH_1, BUILD_BUY_1, BUILD_BUY_5);

}  // namespace rusket
