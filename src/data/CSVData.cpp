/*
 * Loads the store, costume, field and building tables into static maps and builds catalogue
 * records from their rows. A lookup needs its table loaded first; it finds the row by key text,
 * reads the cells by column name and gives up the whole record if a column is missing. Nothing is
 * cached, so each call converts the row again and returns an independent record.
 */
#include "data/CSVData.h"

#include <string>

#include "data/CellConvert.h"
#include "data/DataError.h"

namespace rusket {

namespace {

std::string_view Name(CSVData::KEY key) { return rk::EnumName(key); }

// The key's name is both the table name and the end of the resource path, so KEY::Field reads
// "CSV/Data/Rusket Table - Field".
bool Load(TableMap& slot, CSVData::KEY key) {
  return LoadTable(slot, Name(key), std::string(CSVData::path) + std::string(Name(key)));
}

// An unknown or empty text gives the fallback without an error, so a misspelt kind does not make
// the row fail; only a missing column does.
template <typename Kind>
Kind ParseKind(std::string_view text, Kind fallback) {
  return rk::EnumParse<Kind>(text).value_or(fallback);
}

}  // namespace

bool CSVData::LoadDataAll() {
  bool ok = true;
  // Calling the step first keeps a failed table from skipping the ones after it, while ok still
  // remembers the failure.
  for (const auto& step : LoadSteps()) ok = step() && ok;
  return ok;
}

std::vector<std::function<bool()>> CSVData::LoadSteps() {
  return {[] { return LoadPriceData(KEY::Store); }, [] { return LoadCostomeData(KEY::Costume); },
          [] { return LoadFieldData(KEY::Field); }, [] { return LoadBuildData(KEY::Build); }};
}

bool CSVData::LoadPriceData(KEY key) { return Load(StoreList, key); }
bool CSVData::LoadCostomeData(KEY key) { return Load(CostumeList, key); }
bool CSVData::LoadFieldData(KEY key) { return Load(FieldList, key); }
bool CSVData::LoadBuildData(KEY key) { return Load(BuildList, key); }

// The key only chooses the table name; the search is always in StoreList, so the table must have
// been loaded there under that same name.
std::optional<StoreBase> CSVData::GetPriceData(KEY key, STORE_KEY priceKey) {
  const std::string_view table = Name(key);
  // Store rows are keyed by the member's name, not its number: STORE_KEY::Coin looks for row
  // "Coin", while the record's ID becomes 10.
  const std::string rowKey = rk::EnumText(priceKey);
  const CSVRow* row = FindRow(StoreList, table, rowKey);
  if (!row) return std::nullopt;
  using V = STORE_VALUE;
  RowCells cells(table, rowKey, *row);
  StoreBase store;
  store.ID = static_cast<int>(priceKey);
  store.Android_ID = cells.Text(V::Android_ID);
  store.iOS_ID = cells.Text(V::iOS_ID);
  store.SetKind(cells.Text(V::Kind));
  store.Count = cells.Int(V::Count);
  store.Bonus = cells.Int(V::Bonus);
  store.KRW = cells.Text(V::KRW);
  store.USD = cells.Text(V::USD);
  store.JPY = cells.Text(V::JPY);
  store.CNY = cells.Text(V::CNY);
  store.THB = cells.Text(V::THB);
  // The icon is the same for every tier and has no column in the table.
  store.iconName = "pic_shop_ruby";
  if (!cells.Complete()) return std::nullopt;
  return store;
}

std::optional<CostumeBase> CSVData::GetCostumeData(int ID) {
  const std::string_view table = Name(KEY::Costume);
  const std::string rowKey = std::to_string(ID);
  const CSVRow* row = FindRow(CostumeList, table, rowKey);
  if (!row) return std::nullopt;
  using V = COSTUME_VALUE;
  RowCells cells(table, rowKey, *row);
  CostumeBase costume;
  // The ID is the one asked for, which is also the row key; the ID column itself is not read.
  costume.ID = ID;
  costume.index = cells.Int(V::Index);
  costume.priceKind = GetPriceKind(cells.Text(V::Kind));
  // Costume prices are read as 64-bit values, whereas field and building prices are read as int.
  costume.priceValue = cells.Long(V::Price);
  costume.iconName = cells.Text(V::IconName);
  costume.spriteName = cells.Text(V::SpriteName);
  costume.nameKey = cells.Text(V::NameKey);
  costume.detailKey = cells.Text(V::DetailKey);
  if (!cells.Complete()) return std::nullopt;
  return costume;
}

std::optional<FieldBase> CSVData::GetFieldData(int ID) {
  const std::string_view table = Name(KEY::Field);
  const std::string rowKey = std::to_string(ID);
  const CSVRow* row = FindRow(FieldList, table, rowKey);
  if (!row) return std::nullopt;
  using V = FIELD_VALUE;
  RowCells cells(table, rowKey, *row);
  FieldBase field;
  field.ID = ID;
  field.itemLevel = cells.Int(V::ItemLevel);
  field.railSpeed = cells.Int(V::RailSpeed);
  // The kind goes through the field's own parser because each record class has its own PRICE_KIND
  // type.
  field.priceKind = GetFieldPriceKind(cells.Text(V::PriceKind));
  field.priceValue = cells.Int(V::PriceValue);
  field.iconName = cells.Text(V::IconName);
  field.iconLockName = cells.Text(V::IconLockName);
  field.nameKey = cells.Text(V::NameKey);
  field.detailKey = cells.Text(V::DetailKey);
  if (!cells.Complete()) return std::nullopt;
  return field;
}

std::optional<BuildBase> CSVData::GetBuildData(int ID) {
  const std::string_view table = Name(KEY::Build);
  const std::string rowKey = std::to_string(ID);
  const CSVRow* row = FindRow(BuildList, table, rowKey);
  if (!row) return std::nullopt;
  using V = BUILD_VALUE;
  RowCells cells(table, rowKey, *row);
  // isShow has no column and stays false in the returned record; a caller that wants the building
  // shown has to set it.
  BuildBase build;
  build.ID = ID;
  build.coinPower = cells.Int(V::CoinPower);
  build._cooltime = cells.Int(V::Cooltime);
  build.priceKind = GetBuildPriceKind(cells.Text(V::PriceKind));
  build.priceValue = cells.Int(V::PriceValue);
  build.iconName = cells.Text(V::IconName);
  build.nameKey = cells.Text(V::NameKey);
  build.detailKey = cells.Text(V::DetailKey);
  // The column and the member differ in name here: SpriteName fills buildName, the sprite on the
  // home map.
  build.buildName = cells.Text(V::SpriteName);
  if (!cells.Complete()) return std::nullopt;
  return build;
}

// Counts distinct row keys, so a repeated ID counts once. Find is used rather than operator[],
// which would insert an empty table when none is loaded.
int CSVData::GetCostomeCount() {
  const auto it = CostumeList.find(std::string(Name(KEY::Costume)));
  return it == CostumeList.end() ? 0 : static_cast<int>(it->second.size());
}

int CSVData::GetFieldCount() {
  const auto it = FieldList.find(std::string(Name(KEY::Field)));
  // Unlike the costume count, a table that is not loaded gives -1, which keeps it apart from a
  // loaded table without rows.
  return it == FieldList.end() ? -1 : static_cast<int>(it->second.size());
}

CostumeBase::PRICE_KIND CSVData::GetPriceKind(std::string_view text) {
  return ParseKind(text, CostumeBase::PRICE_KIND::COIN);
}

FieldBase::PRICE_KIND CSVData::GetFieldPriceKind(std::string_view text) {
  return ParseKind(text, FieldBase::PRICE_KIND::COIN);
}

BuildBase::PRICE_KIND CSVData::GetBuildPriceKind(std::string_view text) {
  // The fallback here is CONTRACT, not COIN as for costumes and fields, so the three parsers
  // cannot be swapped or merged without changing unknown texts.
  return ParseKind(text, BuildBase::PRICE_KIND::CONTRACT);
}

// The qualifier selects the free functions; without it each member would call itself.
int CSVData::ObjectToInt(std::string_view text) { return rusket::ObjectToInt(text); }
std::int64_t CSVData::ObjectToLong(std::string_view text) { return rusket::ObjectToLong(text); }
float CSVData::ObjectToFloat(std::string_view text) { return rusket::ObjectToFloat(text); }

}  // namespace rusket
