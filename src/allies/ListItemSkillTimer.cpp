/*
 * Takes each frame's time off a learned skill's cooldown, skipping the SKILL kind, until nothing
 * is left.
 */
#include "allies/ListItemSkillTimer.h"

#include "core/Defines.h"
#include "state/Skill.h"

namespace rusket {

void ListItemSkillTimer::Update() {
  if (!data || data->ID == static_cast<int>(Skill::KIND::SKILL) || data->level <= 0 ||
      data->remainTime <= 0.f)
    return;
  data->remainTime -= Defines::timeUnScale();
}

}  // namespace rusket
