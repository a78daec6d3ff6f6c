#include "data/BalanceManager.h"

#include <string>

#include "data/CellConvert.h"
#include "data/DataError.h"

namespace rusket {

namespace {

template <rk::NamedEnum Key>
std::string TableName(Key key) {
  return rk::EnumText(key);
}

bool Load(TableMap& slot, std::string_view name) {
  return LoadTable(slot, name, std::string(BalanceManager::path) + std::string(name));
}

int LevelCount(const TableMap& tables, std::string_view name) {
  const CSVTable* table = FindTable(tables, name);
  return table ? static_cast<int>(table->size()) - 2 : -1;
}

}  // namespace

bool BalanceManager::LoadDataAll() {
  bool ok = true;
  for (const auto& step : LoadSteps()) ok = step() && ok;
  return ok;
}

std::vector<std::function<bool()>> BalanceManager::LoadSteps() {
  std::vector<std::function<bool()>> steps;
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
  const CSVRow* row = FindRow(AllyDataList, table, rowKey);
  if (!row) return std::nullopt;
  using V = Ally_Value;
  RowCells cells(table, rowKey, *row);
  // Ally cool times are whole seconds: a fractional cell is truncated.
  const UnitData data(cells.Int(V::Level), cells.Int(V::LevelCost), cells.Int(V::Power),
                      static_cast<float>(cells.Int(V::Cooltime)));
  if (!cells.Complete()) return std::nullopt;
  return data;
}

std::optional<UnitData> BalanceManager::GetUnitData(int key, int level) {
  return GetUnitData(static_cast<Ally_Key>(key), level);
}

std::optional<SkillData> BalanceManager::GetSkillData(Skill_Key key, int level) {
  const std::string table = TableName(key);
  const std::string rowKey = std::to_string(level);
  const CSVRow* row = FindRow(SkillDataList, table, rowKey);
  if (!row) return std::nullopt;
  using V = Skill_Value;
  RowCells cells(table, rowKey, *row);
  const SkillData data(cells.Int(V::Level), cells.Int(V::LevelCost), cells.Int(V::Power),
                       cells.Float(V::Time), cells.Float(V::Cooltime), cells.Int(V::LevelLock));
  if (!cells.Complete()) return std::nullopt;
  return data;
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
  const int weights[] = {Build1, Build2,  Build3,  Build4,  Build5,  Build6,  Build7,  Build8,
                         Build9, Build10, Build11, Build12, Build13, Build14, Build15, Build16};
  return id >= 1 && id <= 16 ? weights[id - 1] : 0;
}

int BalanceManager::ObjectToInt(std::string_view text) { return rusket::ObjectToInt(text); }
float BalanceManager::ObjectToFloat(std::string_view text) { return rusket::ObjectToFloat(text); }
std::int64_t BalanceManager::ObjectToLong(std::string_view text) { return rusket::ObjectToLong(text); }

}  // namespace rusket
