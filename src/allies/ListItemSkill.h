#pragma once
// One row of the skill list. For now: its events.
//   LEVEL_UP (Skill*: the skill after its level-up); SKILL_RESET (): every cooldown ends.

#include "engine/Component.h"
#include "engine/Enum.h"

namespace rusket {

class ListItemSkill : public rk::Component {
 public:
  RK_ENUM(EVENT, LEVEL_UP, SKILL_RESET)
};

}  // namespace rusket
