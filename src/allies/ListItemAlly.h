#pragma once
// One row of the ally list. For now: its events.
//   HIRE (): an ally was hired; LEVEL_UP (int ally ID): a hired ally went up a level.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class ListItemAlly : public rk::Component {
 public:
  RK_ENUM(EVENT, HIRE, LEVEL_UP)
};

}  // namespace rusket
