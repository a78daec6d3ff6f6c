/*
 * Loads the balance tables into static maps and turns their rows into typed records. The load
 * steps fill the maps first; a lookup then finds its row by the level or stage written as text,
 * reads the cells by column name and returns a record only when every requested column was there.
 * Ally and skill records also pass through a cache tied to one read of the table, while field and
 * draw weights are converted on each call.
 */
#include "data/BalanceManager.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "data/CellConvert.h"
#include "data/DataError.h"

namespace rusket {

namespace {

template <rk::NamedEnum Key>
std::string TableName(Key key) {
  return rk::EnumText(key);
}

// The table name serves twice, as the name given to the loader and as the end of the resource
// path: "Ally1" is read from "CSV/Balance/Rusket Balance3 - B_Ally1".
bool Load(TableMap& slot, std::string_view name) {
  return LoadTable(slot, name, std::string(BalanceManager::path) + std::string(name));
}

// Rows are counted by distinct key, since a repeated key replaces the earlier row. A table with
// rows 0 to 101 has 102 entries and gives 100: one is taken off for row 0 and one for the terminal
// row.
int LevelCount(const TableMap& tables, std::string_view name) {
  const CSVTable* table = FindTable(tables, name);
  return table ? static_cast<int>(table->size()) - 2 : -1;
}

/// The records converted from one level table, by level. They stay valid while the rows looked up
/// come from the same read of the table: the cache holds that read's header, so a reloaded table
/// (whose rows have a header of their own, never at the same address) starts it over. Only
/// complete records are kept, so a row lacking a column is reported on every lookup as before.
template <typename Record>
class ConvertedLevels {
 public:
  // A header mismatch counts as a miss without clearing anything; the old records go only when
  // Keep stores the first record of the new read.
  const Record* Find(const CSVRow& row, int level) const {
    if (row.Header() != header_) return nullptr;
    const auto it = levels_.find(level);
    return it == levels_.end() ? nullptr : &it->second;
  }
  void Keep(const CSVRow& row, int level, const Record& record) {
    // Clearing has to come before the new header is adopted, otherwise levels converted from the
    // replaced table would pass the check in Find as current ones.
    if (row.Header() != header_) {
      levels_.clear();
      header_ = row.Header();
    }
    levels_.insert_or_assign(level, record);
  }

 private:
  std::shared_ptr<const CSVHeader> header_;
  std::unordered_map<int, Record> levels_;
};

/// One cache per table key; null for a value outside the enumeration (no such table).
template <typename Record, rk::NamedEnum Key>
ConvertedLevels<Record>* CacheOf(Key key) {
  // Each pair of record and key type gets its own static vector. It is sized once and never grows,
  // so the pointers handed out stay valid.
  static std::vector<ConvertedLevels<Record>> caches(rk::EnumCount<Key>());
  // A negative key wraps to a huge unsigned index, so the single upper bound check rejects it too.
  const auto i = static_cast<std::size_t>(key);
  return i < caches.size() ? &caches[i] : nullptr;
}

/// The record of `row`, converted by `convert` on the first lookup of this read of the table.
template <typename Record, rk::NamedEnum Key, typename Convert>
std::optional<Record> Converted(Key key, int level, const CSVRow& row, Convert convert) {
  // Without a cache the row is still converted, just on every call. A hit returns a copy, so
  // callers cannot change the kept record.
  ConvertedLevels<Record>* cache = CacheOf<Record>(key);
  if (cache)
    if (const Record* kept = cache->Find(row, level)) return *kept;
  std::optional<Record> record = convert();
  if (record && cache) cache->Keep(row, level, *record);
  return record;
}

}  // namespace

bool BalanceManager::LoadDataAll() {
  bool ok = true;
  // The step stands before ok in the condition so that it runs even after an earlier failure; the
  // other way round, one unreadable table would leave all later ones unloaded.
  for (const auto& step : LoadSteps()) ok = step() && ok;
  return ok;
}

std::vector<std::function<bool()>> BalanceManager::LoadSteps() {
  std::vector<std::function<bool()>> steps;
  // The key is captured by value because the steps run after this loop has ended. With 15 allies,
  // 6 skills and the two single tables, the list holds 23 steps.
  for (const rk::EnumMember& m : rk::EnumMembers<Ally_Key>())
    steps.emplace_back([key = Ally_Key(m.value)] { return LoadAllyData(key); });
  for (const rk::EnumMember& m : rk::EnumMembers<Skill_Key>())
    steps.emplace_back([key = Skill_Key(m.value)] { return LoadSkillData(key); });
  steps.emplace_back(&LoadMapData);
  steps.emplace_back(&LoadBuildPickData);
  return steps;
}

bool BalanceManager::LoadAllyData(Ally_Key key) { return Load(AllyDataList, TableName(key)); }
bool BalanceManager::LoadSkillData(Skill_Key key) { return Load(SkillDataList, TableName(key)); }
bool BalanceManager::LoadMapData() { return Load(MapDataList, "Map"); }
bool BalanceManager::LoadBuildPickData() { return Load(BuildPickDataList, "BuildPick"); }

std::optional<UnitData> BalanceManager::GetUnitData(Ally_Key key, int level) {
  const std::string table = TableName(key);
  const std::string rowKey = std::to_string(level);
  // The row is looked up even when its record is already cached, because its header is what shows
  // whether that record still belongs to the loaded table.
  const CSVRow* row = FindRow(AllyDataList, table, rowKey);
  if (!row) return std::nullopt;
  return Converted<UnitData>(key, level, *row, [&]() -> std::optional<UnitData> {
    using V = Ally_Value;
    RowCells cells(table, rowKey, *row);
    // Ally cool times are whole seconds: a fractional cell is truncated.
    const UnitData data(cells.Int(V::Level), cells.Int(V::LevelCost), cells.Int(V::Power),
                        static_cast<float>(cells.Int(V::Cooltime)));
    // Checked only after all cells have been read. An incomplete record is dropped whole, so
    // callers never receive one with some columns missing.
    if (!cells.Complete()) return std::nullopt;
    return data;
  });
}

// Takes the zero-based key value, so 0 means Ally1. The cast itself checks no range.
std::optional<UnitData> BalanceManager::GetUnitData(int key, int level) {
  return GetUnitData(static_cast<Ally_Key>(key), level);
}

std::optional<SkillData> BalanceManager::GetSkillData(Skill_Key key, int level) {
  const std::string table = TableName(key);
  const std::string rowKey = std::to_string(level);
  const CSVRow* row = FindRow(SkillDataList, table, rowKey);
  if (!row) return std::nullopt;
  return Converted<SkillData>(key, level, *row, [&]() -> std::optional<SkillData> {
    using V = Skill_Value;
    RowCells cells(table, rowKey, *row);
    // Both times are read as floats here, so fractions of a second survive, unlike the ally cool
    // time.
    const SkillData data(cells.Int(V::Level), cells.Int(V::LevelCost), cells.Int(V::Power),
                         cells.Float(V::Time), cells.Float(V::Cooltime), cells.Int(V::LevelLock));
    if (!cells.Complete()) return std::nullopt;
    return data;
  });
}

std::optional<SkillData> BalanceManager::GetSkillData(int key, int level) {
  return GetSkillData(static_cast<Skill_Key>(key), level);
}

int BalanceManager::GetAllyLevelCount(Ally_Key key) { return LevelCount(AllyDataList, TableName(key)); }
int BalanceManager::GetSkillLevelCount(Skill_Key key) { return LevelCount(SkillDataList, TableName(key)); }

std::optional<TargetMapData> BalanceManager::GetMapData(int stage) {
  const std::string rowKey = std::to_string(stage);
  const CSVRow* row = FindRow(MapDataList, "Map", rowKey);
  if (!row) return std::nullopt;
  using V = Map_Value;
  RowCells cells("Map", rowKey, *row);
  // Level is not read from the row and keeps its default. Total is taken as authored, not summed
  // from the weights, so a change to one weight in the table needs a matching Total.
  TargetMapData data;
  data.Coin = cells.Int(V::Coin);
  data.Coin2 = cells.Int(V::Coin2);
  data.Coin3 = cells.Int(V::Coin3);
  data.Coin4 = cells.Int(V::Coin4);
  data.Ruby = cells.Int(V::Ruby);
  data.Booster = cells.Int(V::Booster);
  data.Cat = cells.Int(V::Cat);
  data.Bomb = cells.Int(V::Bomb);
  data.Poison = cells.Int(V::Poison);
  data.Total = cells.Int(V::Total);
  if (!cells.Complete()) return std::nullopt;
  return data;
}

std::optional<BuildPickData> BalanceManager::GetBuilPickData() {
  // The draw weights do not depend on any level: only the row with key "1" is used.
  const CSVRow* row = FindRow(BuildPickDataList, "BuildPick", "1");
  if (!row) return std::nullopt;
  using V = BuildPick_Value;
  RowCells cells("BuildPick", "1", *row);
  BuildPickData data;
  data.Level = cells.Int(V::Level);
  data.Build1 = cells.Int(V::Build1);
  data.Build2 = cells.Int(V::Build2);
  data.Build3 = cells.Int(V::Build3);
  data.Build4 = cells.Int(V::Build4);
  data.Build5 = cells.Int(V::Build5);
  data.Build6 = cells.Int(V::Build6);
  data.Build7 = cells.Int(V::Build7);
  data.Build8 = cells.Int(V::Build8);
  data.Build9 = cells.Int(V::Build9);
  data.Build10 = cells.Int(V::Build10);
  data.Build11 = cells.Int(V::Build11);
  // The table has no columns for buildings 12 to 16: they share the weight of building 11.
  data.Build12 = data.Build13 = data.Build14 = data.Build15 = data.Build16 = data.Build11;
  data.Total = cells.Int(V::Total);
  if (!cells.Complete()) return std::nullopt;
  return data;
}

int BuildPickData::Weight(int id) const {
  // The order must follow the building IDs, because position is ID minus 1: ID 1 reads Build1 and
  // ID 16 reads Build16. The range test runs before the array is indexed.
  const int weights[] = {Build1, Build2,  Build3,  Build4,  Build5,  Build6,  Build7,  Build8,
                         Build9, Build10, Build11, Build12, Build13, Build14, Build15, Build16};
  return id >= 1 && id <= 16 ? weights[id - 1] : 0;
}

// The namespace qualifier is needed in these three: an unqualified call would find the member of
// the same name and recurse without end.
int BalanceManager::ObjectToInt(std::string_view text) { return rusket::ObjectToInt(text); }
float BalanceManager::ObjectToFloat(std::string_view text) { return rusket::ObjectToFloat(text); }
std::int64_t BalanceManager::ObjectToLong(std::string_view text) { return rusket::ObjectToLong(text); }

}  // namespace rusket
