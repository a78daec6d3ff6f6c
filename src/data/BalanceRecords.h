#pragma once
// Values of the balance tables at one level (allies, skills) or for one field and the building draw.

namespace rusket {

/// Ally values at one level.
struct UnitData {
  UnitData() = default;
  UnitData(int level, int levelCost, int coinPower, float coolTime)
      : level(level), levelCost(levelCost), coinPower(coinPower), coolTime(coolTime) {}

  int level = 0;
  int levelCost = 0;   // coins from this level to the next (-1 past the top level)
  int coinPower = 0;   // coins per payout
  float coolTime = 0;  // whole seconds between payouts
};

/// Skill values at one level.
struct SkillData {
  SkillData() = default;
  SkillData(int level, int levelCost, int power, float time, float coolTime, int levelLock)
      : level(level),
        levelCost(levelCost),
        power(power),
        time(time),
        coolTime(coolTime),
        levelLock(levelLock) {}

  int level = 0;
  int levelCost = 0;
  int power = 0;
  float time = 0;      // seconds the buff lasts
  float coolTime = 0;  // seconds before it can be used again
  int levelLock = 0;   // hero level needed before the next level
};

/// Relative chances of the target kinds on one field; `Total` is the range the belt draws from.
struct TargetMapData {
  int Level = 0;
  int Coin = 0;
  int Coin2 = 0;
  int Coin3 = 0;
  int Coin4 = 0;
  int Ruby = 0;
  int Booster = 0;
  int Cat = 0;
  int Bomb = 0;
  int Poison = 0;
  int Total = 0;
};

/// Relative chances of buildings 1 to 16 in a building draw; `Total` is the full range.
struct BuildPickData {
  /// The weight of building `id` (1 to 16); 0 for any other ID.
  int Weight(int id) const;

  int Level = 0;
  int Build1 = 0;
  int Build2 = 0;
  int Build3 = 0;
  int Build4 = 0;
  int Build5 = 0;
  int Build6 = 0;
  int Build7 = 0;
  int Build8 = 0;
  int Build9 = 0;
  int Build10 = 0;
  int Build11 = 0;
  int Build12 = 0;
  int Build13 = 0;
  int Build14 = 0;
  int Build15 = 0;
  int Build16 = 0;
  int Total = 0;
};

}  // namespace rusket
