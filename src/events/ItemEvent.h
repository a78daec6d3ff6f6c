#pragma once
// A random event's pick-up. For now: its events (START and END carry the ItemEvent::KIND) and kinds.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class ItemEvent : public rk::Component {
 public:
  RK_ENUM(EVENT, CATCH, REMOVE, MAKE, START, END)
  RK_ENUM(KIND, NEWS_PAPER, BUS, GIFT_BOX, THIEF, LOTTO, RICH, SPACE_SHIP)
};

}  // namespace rusket
