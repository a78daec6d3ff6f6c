#pragma once
// A random event's bus keys (START and END carry the KIND) and kinds. ItemEvent derives from it.

#include "engine/Enum.h"

namespace rusket {

struct ItemEventKeys {
  RK_ENUM(EVENT, CATCH, REMOVE, MAKE, START, END)
  RK_ENUM(KIND, NEWS_PAPER, BUS, GIFT_BOX, THIEF, LOTTO, RICH, SPACE_SHIP)
};

}  // namespace rusket
