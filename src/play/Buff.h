#pragma once
// The icon of one running buff. For now: its events and kinds.
//   BUFF_ON (Buff::KIND, Skill*): the skill record carries the power and duration.
//   BUFF_OFF (Buff::KIND).

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class Buff : public rk::Component {
 public:
  RK_ENUM(EVENT, BUFF_ON, BUFF_OFF)
  /// Equal to the IDs of the skills that give them; POLICE has no skill.
  RK_ENUM(KIND, AUTO = 2, ZONEUP = 3, SPEEDUP = 4, BONUSUP = 5, POLICE = 100)
};

}  // namespace rusket
