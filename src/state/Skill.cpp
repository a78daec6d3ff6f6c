/*
 * Copies a skill's balance row for a level into the record; ID 1 reads table key 0.
 */
#include "state/Skill.h"

#include "data/BalanceManager.h"

namespace rusket {

void Skill::SetData(int id, int lv) {
  ID = id;
  level = lv;
  if (id == -1 || id >= 100) return;
  if (auto d = BalanceManager::GetSkillData(id - 1, lv)) data = *d;
}

std::optional<SkillData> Skill::GetData(int lv) const { return BalanceManager::GetSkillData(ID - 1, lv); }

}  // namespace rusket
