#pragma once
// A skill of the hero (IDs 1 to 6) or a running buff (buff kinds 2 to 5, 100 for the thief
// guard). Its balance values at the current level are cached in `data`; a buff keeps its own.

#include <optional>

#include "data/BalanceRecords.h"
#include "engine/Enum.h"

namespace rusket {

class Skill {
 public:
  RK_ENUM(KIND, SKILL = 1, AUTO, ZONEUP, SPEEDUP, BONUSUP, REBIRTH);

  Skill Clone() const { return *this; }

  /// Sets ID and level and, for a skill with a table (not -1, not 100 or more), the table's
  /// values at that level. A missing table row leaves `data` as it was.
  void SetData(int id, int lv);
  /// The table's values at `lv`, without changing the record; empty on a missing row.
  std::optional<SkillData> GetData(int lv) const;

  float cooltime() const { return data.coolTime; }
  void cooltime(float v) { data.coolTime = v; }
  int levelLock() const { return data.levelLock; }
  void levelLock(int v) { data.levelLock = v; }
  int levelUpCost() const { return data.levelCost; }
  void levelUpCost(int v) { data.levelCost = v; }
  int power() const { return data.power; }
  void power(int v) { data.power = v; }
  /// For a buff: the time it has left.
  float skilltime() const { return data.time; }
  void skilltime(float v) { data.time = v; }
  KIND kind() const { return static_cast<KIND>(ID); }

  int ID = 0;
  int level = 0;         // 0: not learnt
  float remainTime = 0;  // seconds until it can be used again
  SkillData data;
};

}  // namespace rusket
