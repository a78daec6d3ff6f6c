#pragma once
// The numeric balance: one level table per ally and per skill, the target weights of each field and
// the building draw weights. Tables are kept as read; an ally or skill row is converted on its first
// lookup and the record kept until its table is reloaded (saves and price totals look rows up by
// the hundred).

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BalanceRecords.h"
#include "data/TableMap.h"
#include "engine/Enum.h"

namespace rusket {

class BalanceManager {
 public:
  RK_ENUM(Ally_Key, Ally1, Ally2, Ally3, Ally4, Ally5, Ally6, Ally7, Ally8, Ally9, Ally10, Ally11, Ally12,
          Ally13, Ally14, Ally15);
  RK_ENUM(Ally_Value, Level, LevelCost, Power, Cooltime);
  RK_ENUM(Skill_Key, Skill1, Skill2, Skill3, Skill4, Skill5, Skill6);
  RK_ENUM(Skill_Value, Level, LevelCost, Power, Time, Cooltime, LevelLock);
  RK_ENUM(Map_Value, Level, Coin, Coin2, Coin3, Coin4, Ruby, Booster, Cat, Bomb, Poison, Total);
  RK_ENUM(BuildPick_Value, Level, Build1, Build2, Build3, Build4, Build5, Build6, Build7, Build8, Build9,
          Build10, Build11, Total);

  /// Resource path prefix; the table name ("Ally1", "Map", ...) follows directly.
  static constexpr std::string_view path = "CSV/Balance/Rusket Balance3 - B_";

  static inline TableMap AllyDataList;
  static inline TableMap SkillDataList;
  static inline TableMap MapDataList;        // one entry, "Map"
  static inline TableMap BuildPickDataList;  // one entry, "BuildPick"

  /// Every ally table, every skill table, the field weights, the draw weights, in this order.
  /// False when any could not be read.
  static bool LoadDataAll();
  /// The loads of LoadDataAll, one table each, in its order (for a load spread over frames).
  static std::vector<std::function<bool()>> LoadSteps();
  static bool LoadAllyData(Ally_Key key);
  static bool LoadSkillData(Skill_Key key);
  static bool LoadMapData();
  static bool LoadBuildPickData();

  /// Row `level` of ally table `key`. No record (and a reported data error) when the table, row
  /// or a column is missing; likewise for the other lookups. The int forms take the key's value
  /// (an ally's or skill's ID minus 1).
  static std::optional<UnitData> GetUnitData(Ally_Key key, int level);
  static std::optional<UnitData> GetUnitData(int key, int level);
  static std::optional<SkillData> GetSkillData(Skill_Key key, int level);
  static std::optional<SkillData> GetSkillData(int key, int level);
  /// The highest level of the table: its row count minus 2 (the last row is the terminal one).
  /// -1 when the table is not loaded.
  static int GetAllyLevelCount(Ally_Key key);
  static int GetSkillLevelCount(Skill_Key key);
  /// Weights of field `stage`; `Level` always stays 0.
  static std::optional<TargetMapData> GetMapData(int stage);
  /// Draw weights from row "1"; buildings 12 to 16 take the weight of column Build11.
  static std::optional<BuildPickData> GetBuilPickData();

  static int ObjectToInt(std::string_view text);
  static float ObjectToFloat(std::string_view text);
  static std::int64_t ObjectToLong(std::string_view text);
};

}  // namespace rusket
