/*
 * Fills an ally from the balance table, whose unit index is ID - 1.
 */
#include "state/Ally.h"

#include "data/BalanceManager.h"

namespace rusket {

void Ally::SetData(int id, int lv) {
  ID = id;
  level = lv;
  isLive = false;
  // Without a table entry the old values stay, and the timer restarts from them.
  if (auto d = BalanceManager::GetUnitData(id - 1, lv)) data = *d;
  remainTime = data.coolTime;
  if (id > 10) isLock = true;
}

std::optional<UnitData> Ally::GetData(int lv) const { return BalanceManager::GetUnitData(ID - 1, lv); }

}  // namespace rusket
