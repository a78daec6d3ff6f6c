#pragma once
// The buffs' bus keys and kinds. Buff derives from it.
//   BUFF_ON (KIND, Skill*: power and duration of the run); BUFF_OFF (KIND).

#include "engine/Enum.h"

namespace rusket {

struct BuffKeys {
  RK_ENUM(EVENT, BUFF_ON, BUFF_OFF)
  /// Equal to the IDs of the skills that give them; POLICE has no skill.
  RK_ENUM(KIND, AUTO = 2, ZONEUP = 3, SPEEDUP = 4, BONUSUP = 5, POLICE = 100)
};

}  // namespace rusket
