#pragma once
// One of the fifteen allies. Its balance values at the current level are cached in `data`.

#include <optional>

#include "data/BalanceRecords.h"

namespace rusket {

class Ally {
 public:
  Ally Clone() const { return *this; }

  /// Sets ID and level, marks it not live, reads the table's values at that level and restarts
  /// the payout timer; allies above 10 become locked. Other flags stay.
  void SetData(int id, int lv);
  std::optional<UnitData> GetData(int lv) const;
  /// Hired and working.
  bool GetLive() const { return isLive && level > 0; }

  float cooltime() const { return data.coolTime; }
  void cooltime(float v) { data.coolTime = v; }
  int coinPower() const { return data.coinPower; }
  void coinPower(int v) { data.coinPower = v; }
  int levelUpCost() const { return data.levelCost; }
  void levelUpCost(int v) { data.levelCost = v; }

  int ID = 0;
  int level = 0;  // 0: not hired
  bool isLive = false;
  bool isLock = false;    // cannot be hired yet
  bool isPoison = false;  // ill: earns nothing until cured
  bool isSpace = false;   // carried off by the spaceship; must be bought back
  bool isSleep = false;   // asleep: cannot be levelled until woken
  float remainTime = 0;   // seconds until the next payout
  float poisonTime = 0;   // seconds of illness left
  UnitData data;
};

}  // namespace rusket
