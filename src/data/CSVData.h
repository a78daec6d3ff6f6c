#pragma once
// The four item tables (store tiers, costumes, fields, buildings) and the catalogue records built
// from their rows. Tables live for the process; each load replaces the table it reads.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BuildBase.h"
#include "data/CostumeBase.h"
#include "data/FieldBase.h"
#include "data/StoreBase.h"
#include "data/TableMap.h"
#include "engine/Enum.h"

namespace rusket {

class CSVData {
 public:
  RK_ENUM(KEY, Store, Costume, Field, Build);
  RK_ENUM(STORE_KEY, Tier1 = 1, Tier2 = 2, Tier3 = 3, Tier4 = 4, Tier5 = 5, Coin = 10, SKill1 = 11,
          SKill2 = 12);
  RK_ENUM(STORE_VALUE, Name, Android_ID, iOS_ID, Kind, Count, Bonus, KRW, USD, JPY, CNY, THB);
  RK_ENUM(COSTUME_VALUE, ID, Index, Kind, Price, IconName, SpriteName, NameKey, DetailKey);
  RK_ENUM(FIELD_VALUE, ID, ItemLevel, RailSpeed, PriceKind, PriceValue, IconName, IconLockName, NameKey,
          DetailKey);
  RK_ENUM(BUILD_VALUE, ID, CoinPower, Cooltime, PriceKind, PriceValue, IconName, SpriteName, NameKey,
          DetailKey);

  /// Resource path prefix; the table name follows directly.
  static constexpr std::string_view path = "CSV/Data/Rusket Table - ";

  /// Keyed tables by table name (the name of a `KEY` value).
  static inline TableMap StoreList;
  static inline TableMap CostumeList;
  static inline TableMap FieldList;
  static inline TableMap BuildList;

  /// Store, costume, field and building tables, in this order. False when any could not be read.
  static bool LoadDataAll();
  /// The loads of LoadDataAll, one table each, in its order (for a load spread over frames).
  static std::vector<std::function<bool()>> LoadSteps();
  static bool LoadPriceData(KEY key);
  static bool LoadCostomeData(KEY key);
  static bool LoadFieldData(KEY key);
  static bool LoadBuildData(KEY key);

  /// The ruby pack of row `priceKey` in table `key`. No record (and a reported data error) when the
  /// table, row or a column is missing; likewise for the other lookups.
  static std::optional<StoreBase> GetPriceData(KEY key, STORE_KEY priceKey);
  static std::optional<CostumeBase> GetCostumeData(int ID);
  static std::optional<FieldBase> GetFieldData(int ID);
  static std::optional<BuildBase> GetBuildData(int ID);

  /// Rows of the costume table (0 when not loaded). Equals the highest ID only for gapless IDs.
  static int GetCostomeCount();
  /// Rows of the field table, or -1 when it is not loaded.
  static int GetFieldCount();

  /// Price kind texts: the `PRICE_KIND` member of exactly that name, else the table's default
  /// (COIN for costumes and fields, CONTRACT for buildings).
  static CostumeBase::PRICE_KIND GetPriceKind(std::string_view text);
  static FieldBase::PRICE_KIND GetFieldPriceKind(std::string_view text);
  static BuildBase::PRICE_KIND GetBuildPriceKind(std::string_view text);

  static int ObjectToInt(std::string_view text);
  static std::int64_t ObjectToLong(std::string_view text);
  static float ObjectToFloat(std::string_view text);
};

}  // namespace rusket
