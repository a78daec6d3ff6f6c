#pragma once
// The skill rows' bus keys. ListItemSkill derives from it.
//   LEVEL_UP (Skill*: the skill after its level-up); SKILL_RESET (): every cooldown ends.

#include "engine/Enum.h"

namespace rusket {

struct ListItemSkillKeys {
  RK_ENUM(EVENT, LEVEL_UP, SKILL_RESET)
};

}  // namespace rusket
